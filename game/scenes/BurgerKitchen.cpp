/*
 * Sets up the burger restaurant's kitchen and hands its parts to TheGameController. Grills, plates
 * and glasses are appended to the controller's lists from left to right, so an index in a list is
 * also a place in the row. The bins come from the item table instead, and a small lookup stores
 * the handles of those the controller keeps by name.
 */
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Renderers.h"
#include "game/common/KitchenItems.h"
#include "game/common/PrefKeys.h"
#include "game/common/ProductTable.h"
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
    // The grills stand at x -7.6, -6.2 and -4.8; at 1.2 wide they leave gaps of 0.2. The plates
    // below use the same formula, so grill i stands straight above plate i. Change both loops
    // together.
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
    // The burger grills and their plates share x -2.6, -1.2 and 0.2 in the same way.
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

    // The first look is also the one the machine is created with, so the basic look must stay at
    // index 0.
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
        // Index 0 is the empty look the glass was just created with, index 1 the filled one.
        drink.coffeeMaterials = {empty, namedMaterial("cola")};
        drink.allReadyProducts = LevelTemplates(products, kCokeID);
        // Taking the front requires at least one cola template, so the product library must be
        // filled before the kitchen is built.
        drink.readyProduct = drink.allReadyProducts.front();
        DrinkBar(w, glass.name, {x, -1.45f, -0.5f});
        gc.allColaGlass.push_back(glass.ref());
    }

    // Links an item's stem to the controller field for its bin. A bin without an entry is still
    // built, but its handle is not stored in a named field here.
    const BinField fields[] = {
        {pref::k03_HotDogBun, &gc.ingrd_HotdogBun}, {pref::k02_Sausage, &gc.ingrd_Hotdogs},
        {pref::k05_Ketchup, &gc.ingrd_Ketchup},     {pref::k04_Tomato, &gc.ingrd_Tomato},
        {pref::k03_Cheese, &gc.ingrd_Cheese},
    };
    float x = -7.6f;
    // Bins start at -7.6 and step by 1.4. By these sizes eight fit: the eighth, at 2.2, ends at
    // 2.8, while a ninth, at 3.6, would end at 4.2 and run into the trash bin, which begins at
    // 4.05.
    for (const KitchenItem* item : BinItems(Restaurant::Burger)) {
        const ItemBin& b = item->bin;
        engine::GameObject& o = KitchenBin(w, std::string(b.name), std::string(b.sprite), {x, -4.1f, 0}, {1.2f, 1.0f, 1},
                                           std::string(b.follows), b.productID == kKebabID || b.productID == kSausageID,
                                           LevelTemplates(products, b.productID), true);
        for (const BinField& f : fields)
            if (f.item == item->stem) *f.field = o.ref();
        x += 1.4f;
    }
    KitchenObject(w, "TrashBin", "Untagged", "trash", {4.6f, -4.1f, 0}, {1.1f, 1.1f, 1}, false);
}

}  // namespace game
