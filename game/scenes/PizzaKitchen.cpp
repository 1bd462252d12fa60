#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "game/level_play/TheGameController.h"
#include "game/scenes/KitchenParts.h"
#include "game/scenes/Kitchens.h"
#include "game/scenes/ProductTemplates.h"

namespace game {

namespace {

struct Dispenser {
    const char* name;
    const char* sprite;
    float x;
};

// One look of the soft-drink machine with the dispensers of its level standing on it.
void machineLook(engine::World& w, engine::GameObject& root, int level, std::initializer_list<Dispenser> dispensers) {
    engine::GameObject& look = KitchenGroup(w, "SoftDrinkMachine_L" + std::to_string(level), &root);
    KitchenObject(w, "MachineBody", "Untagged", "dispenser_machine_" + std::to_string(level), {7.1f, -2.5f, 0.5f},
                  {2.8f, 2.0f, 1}, false, &look, -5);
    for (const Dispenser& d : dispensers)
        KitchenObject(w, d.name, "SoftDrink", d.sprite, {d.x, -2.2f, 0}, {0.8f, 1.1f, 1}, true, &look);
    look.SetActive(level == 1);
}

}  // namespace

// The pan on the left with the ovens beside it, the soft-drink machine on the right, the
// nine bins along the front.
void BuildPizzaKitchen(engine::World& w, TheGameController& gc, const ProductLibrary& products) {
    KitchenObject(w, "Pan", "Pan", "pan", {-3.5f, -1.0f, 0}, {2.4f, 1.5f, 1}, true);

    gc.fryerSprites = {"oven_brick_1", "oven_brick_2", "oven_steel_1", "oven_steel_2", "oven_steel_3",
                       "oven_stone_1", "oven_stone_2", "oven_stone_3", "oven_stone_4"};
    for (int i = 0; i < 4; ++i) {
        const float x = -0.9f + 1.8f * static_cast<float>(i);
        gc.DonutFryers.push_back(KitchenObject(w, Numbered("Oven", i), "Oven", gc.fryerSprites[0], {x, -1.3f, 0},
                                               {1.6f, 1.3f, 1}, true)
                                     .ref());
    }

    // The dispensers: children 0 to 2 are the machine's looks by dispenser level, each with
    // the dispensers of that level; child 4 holds the ready slots. Level 1 pours cola into
    // the middle slot; level 2 cola and orange into the outer two; level 3 all three, so
    // every drink a customer may order at a level has its dispenser showing.
    engine::GameObject& drinks = KitchenGroup(w, "SoftDrinks");
    gc.ShakeJuice = drinks.ref();
    machineLook(w, drinks, 1, {{"SoftDrink_Cola1", "cola_dispenser", 7.1f}});
    machineLook(w, drinks, 2, {{"SoftDrink_Cola2", "cola_dispenser", 6.2f}, {"SoftDrink_Funtaa2", "orange_dispenser", 8.0f}});
    machineLook(w, drinks, 3,
                {{"SoftDrink_Cola3", "cola_dispenser", 6.2f},
                 {"SoftDrink_Lemonade3", "lemonade_dispenser", 7.1f},
                 {"SoftDrink_Funtaa3", "orange_dispenser", 8.0f}});
    KitchenObject(w, "DispenserLedge", "Untagged", "counter", {7.1f, -3.55f, 0.5f}, {2.8f, 0.2f, 1}, false, &drinks);
    engine::GameObject& slots = KitchenGroup(w, "ReadyDrinks", &drinks);
    const float slotX[3] = {7.1f, 6.2f, 8.0f};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& slot = KitchenObject(w, Numbered("ReadyDrink", i), "ReadyDrink", "cola_cup_1",
                                                 {slotX[i], -3.1f, 0}, {0.5f, 0.6f, 1}, true, &slots, 5);
        slot.GetComponent<engine::SpriteRenderer>()->SetEnabled(false);  // shown once a drink is poured
        slot.SetActive(i == 0);
    }

    // The vegetable bins make the mixes of the pan's pizza: 16 variants (4 × group + meat)
    // of 3 levels each, listed 3 × variant + level − 1.
    struct Bin {
        const char* name;
        const char* sprite;
        const char* item;
        int productID;  // 0: none yet
        engine::ObjRef* field;
    };
    const Bin bins[] = {
        {"Ingredient_Sauce", "sauce_bin", "01_Sauce", 20, nullptr},
        {"Ingredient_PCheese", "cheese_bin", "02_PCheese", 21, nullptr},
        {"Ingredient_Chicken", "chicken_bin", "03_Chicken", 22, &gc.ingrd_HotdogBun},
        {"Ingredient_PSausage", "sausage_bin", "04_PSausage", 46, &gc.ingrd_Hotdogs},
        {"Ingredient_Prowns", "prawns_bin", "05_Prowns", 38, &gc.ingrd_BurgerBun},
        {"Ingredient_Meat", "meat_bin", "06_Meat", 30, &gc.ingrd_Burgers},
        {"Ingredient_Veges", "veg_bin", "07_Veges", 0, &gc.ingrd_Tomato},
        {"Ingredient_Olives", "olive_bin", "07_Olives", 0, &gc.ingrd_Ketchup},
        {"Ingredient_Mushrooms", "mushroom_bin", "07_Mushrooms", 0, &gc.ingrd_Cheese},
    };
    const auto vegetableMixes = [&](std::string_view bin) {
        // The vegetable codes of each group, and the meats in the order the bins look for them.
        const int codes[3][4] = {{1, 4, 5, 7}, {2, 4, 6, 7}, {3, 5, 6, 7}};
        const int meats[4] = {kChicken, kSausage, kPrawns, kMeat};
        const int veg = bin == "Ingredient_Veges" ? 0 : bin == "Ingredient_Olives" ? 1 : 2;
        std::vector<engine::ObjRef> out;
        for (int variant = 0; variant < 16; ++variant)
            for (int level = 1; level <= 3; ++level)
                out.push_back(products.get(PizzaTemplateName(meats[variant % 4], codes[veg][variant / 4], level)));
        return out;
    };
    float x = -8.0f;
    for (const Bin& b : bins) {
        engine::GameObject& o =
            KitchenBin(w, b.name, b.sprite, {x, -4.2f, 0}, {1.1f, 0.9f, 1}, b.item, false,
                       b.productID ? LevelTemplates(products, b.productID) : vegetableMixes(b.name), false);
        if (b.field) *b.field = o.ref();
        x += 1.25f;
    }
    KitchenObject(w, "TrashBin", "Untagged", "trash", {4.4f, -4.2f, 0}, {1.1f, 1.1f, 1}, false);
}

}  // namespace game
