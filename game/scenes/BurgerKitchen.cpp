#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Renderers.h"
#include "game/kitchen/TheDrinkController.h"
#include "game/kitchen/TheGlassController.h"
#include "game/level_play/TheGameController.h"
#include "game/scenes/DrinkBars.h"
#include "game/scenes/KitchenParts.h"
#include "game/scenes/Kitchens.h"
#include "game/scenes/ProductTemplates.h"

namespace game {

namespace {
engine::Material namedMaterial(const char* name) {
    engine::Material m;
    m.name = name;
    return m;
}

// A tappable kitchen object drawn by its material (the cola machine and its glasses, whose
// levels and filling swap the material).
engine::GameObject& drawnByMaterial(engine::World& w, const std::string& name, const std::string& tag,
                                    const engine::Material& look, engine::Vec3 position, engine::Vec3 size) {
    engine::GameObject& o = w.CreateObject(name);
    o.tag = tag;
    o.transform.localPosition = position;
    o.transform.localScale = size;
    o.AddComponent<engine::MeshRenderer>().material = look;
    o.AddComponent<engine::BoxCollider>();
    return o;
}
}  // namespace

// Hot dogs on the left, burgers in the middle, cola on the right; grills above their
// plates, the bins in a row along the front.
void BuildBurgerKitchen(engine::World& w, TheGameController& gc, const ProductLibrary& products) {
    for (int i = 0; i < 3; ++i) {
        const float x = -7.6f + 1.4f * static_cast<float>(i);
        gc.allSausagePlates.push_back(
            KitchenObject(w, Numbered("SausageGrill", i), "S_Stove", "sausage_grill", {x, -1.3f, 0}, {1.2f, 0.8f, 1}, true)
                .ref());
    }
    for (int i = 0; i < 3; ++i) {
        const float x = -7.6f + 1.4f * static_cast<float>(i);
        gc.allHotdogPlates.push_back(
            KitchenObject(w, Numbered("HotDogPlate", i), "H_Plate", "plate_long", {x, -2.6f, 0}, {1.2f, 0.6f, 1}, true)
                .ref());
    }
    for (int i = 0; i < 3; ++i) {
        const float x = -2.6f + 1.4f * static_cast<float>(i);
        gc.allKebabStoves.push_back(
            KitchenObject(w, Numbered("Grill", i), "Stove", "grill", {x, -1.3f, 0}, {1.2f, 0.8f, 1}, true).ref());
    }
    for (int i = 0; i < 3; ++i) {
        const float x = -2.6f + 1.4f * static_cast<float>(i);
        gc.allBurgerPlates.push_back(
            KitchenObject(w, Numbered("Plate", i), "Plate", "plate", {x, -2.6f, 0}, {1.2f, 0.6f, 1}, true).ref());
    }

    const std::vector<engine::Material> machineLooks = {
        namedMaterial("cola_machine"), namedMaterial("cola_machine_silver"), namedMaterial("cola_machine_gold")};
    engine::GameObject& machine =
        drawnByMaterial(w, "ColaMachine", "Coffee", machineLooks[0], {3.3f, -1.8f, 0}, {1.5f, 2.0f, 1});
    machine.AddComponent<TheGlassController>().machineUpgrades = machineLooks;
    for (int i = 0; i < 3; ++i) {
        const float x = 4.7f + 1.2f * static_cast<float>(i);
        const engine::Material empty = namedMaterial("glass_empty");
        engine::GameObject& glass =
            drawnByMaterial(w, Numbered("ColaGlass", i), "Glass", empty, {x, -2.2f, 0}, {0.7f, 1.0f, 1});
        auto& drink = glass.AddComponent<TheDrinkController>();
        drink.coffeeMaterials = {empty, namedMaterial("cola")};
        drink.allReadyProducts = LevelTemplates(products, kCokeID);
        drink.readyProduct = drink.allReadyProducts.front();
        DrinkBar(w, glass.name, {x, -1.45f, -0.5f});
        gc.allColaGlass.push_back(glass.ref());
    }

    const BinRow bins[] = {
        {"Ingredient_Bun", "bun_bin", "03_BurgerBun", kBurgerID, nullptr},
        {"Ingredient_LongBun", "long_bun_bin", "03_HotDogBun", kHotDogID, &gc.ingrd_HotdogBun},
        {"Ingredient_Kebab", "patty_bin", "02_Kebab", kKebabID, nullptr},
        {"Ingredient_Sausage", "sausage_bin", "02_Sausage", kSausageID, &gc.ingrd_Hotdogs},
        {"Ingredient_Ketchup", "ketchup_bin", "05_Ketchup", kHotDogKetchupID, &gc.ingrd_Ketchup},
        {"Ingredient_Tomato", "tomato_bin", "04_Tomato", kBurgerTomatoID, &gc.ingrd_Tomato},
        {"Ingredient_Cheese", "cheese_bin", "03_Cheese", kBurgerCheeseID, &gc.ingrd_Cheese},
    };
    float x = -7.6f;
    for (const BinRow& b : bins) {
        engine::GameObject& o = KitchenBin(w, b.name, b.sprite, {x, -4.1f, 0}, {1.2f, 1.0f, 1}, b.item,
                                           b.productID == kKebabID || b.productID == kSausageID,
                                           LevelTemplates(products, b.productID), true);
        if (b.field) *b.field = o.ref();
        x += 1.4f;
    }
    KitchenObject(w, "TrashBin", "Untagged", "trash", {4.6f, -4.1f, 0}, {1.1f, 1.1f, 1}, false);
}

}  // namespace game
