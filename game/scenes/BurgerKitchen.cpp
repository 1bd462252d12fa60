#include "engine/core/World.h"
#include "game/level_play/TheGameController.h"
#include "game/scenes/KitchenParts.h"
#include "game/scenes/Kitchens.h"
#include "game/scenes/ProductTemplates.h"

namespace game {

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

    KitchenObject(w, "ColaMachine", "Coffee", "cola_machine", {3.3f, -1.8f, 0}, {1.5f, 2.0f, 1}, true);
    for (int i = 0; i < 3; ++i) {
        const float x = 4.7f + 1.2f * static_cast<float>(i);
        gc.allColaGlass.push_back(
            KitchenObject(w, Numbered("ColaGlass", i), "Glass", "glass_empty", {x, -2.2f, 0}, {0.7f, 1.0f, 1}, true)
                .ref());
    }

    struct Bin {
        const char* name;
        const char* sprite;
        const char* item;
        int productID;
        engine::ObjRef* field;
    };
    const Bin bins[] = {
        {"Ingredient_Bun", "bun_bin", "03_BurgerBun", 1, nullptr},
        {"Ingredient_LongBun", "long_bun_bin", "03_HotDogBun", 3, &gc.ingrd_HotdogBun},
        {"Ingredient_Kebab", "patty_bin", "02_Kebab", 2, nullptr},
        {"Ingredient_Sausage", "sausage_bin", "02_Sausage", 4, &gc.ingrd_Hotdogs},
        {"Ingredient_Ketchup", "ketchup_bin", "05_Ketchup", 6, &gc.ingrd_Ketchup},
        {"Ingredient_Tomato", "tomato_bin", "04_Tomato", 7, &gc.ingrd_Tomato},
        {"Ingredient_Cheese", "cheese_bin", "03_Cheese", 8, &gc.ingrd_Cheese},
    };
    float x = -7.6f;
    for (const Bin& b : bins) {
        engine::GameObject& o = KitchenBin(w, b.name, b.sprite, {x, -4.1f, 0}, {1.2f, 1.0f, 1}, b.item,
                                           b.productID == 2 || b.productID == 4,
                                           LevelTemplates(products, b.productID), true);
        if (b.field) *b.field = o.ref();
        x += 1.4f;
    }
    KitchenObject(w, "TrashBin", "Untagged", "trash", {4.6f, -4.1f, 0}, {1.1f, 1.1f, 1}, false);
}

}  // namespace game
