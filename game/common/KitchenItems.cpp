#include "game/common/KitchenItems.h"

#include <array>

#include "game/common/PrefKeys.h"
#include "game/common/ProductTable.h"

namespace game {

namespace {

// In the order of their upgrade screen's cards; items not on sale last. Grills, fryers,
// ovens and machines improve slots and speed; plates and trays slots; ingredients and
// glasses what the dish pays.
constexpr std::array<KitchenItem, 14> kBurgerItems{{
    {pref::k01_BurgerFryer, 0, "Grill", 300, "TnD", 0, 1, 7, "grill", {}},
    {pref::k02_Kebab, 0, "Patty", 200, "C", 5, 0, 0, "patty",
     {"Ingredient_Kebab", "patty_bin", 2, kKebabID, pref::k02_Kebab}},
    {pref::k03_BurgerBun, 0, "Burger Bun", 150, "C", 3, 0, 0, "bun",
     {"Ingredient_Bun", "bun_bin", 0, kBurgerID, pref::k03_BurgerBun}},
    {pref::k04_BurgerPlate, 0, "Burger Plate", 250, "D", 0, 1, 0, "plate", {}},
    {pref::k01_ColaMachine, 0, "Cola Machine", 300, "TnD", 0, 1, 7, "cola_machine", {}},
    {pref::k02_Glass, 0, "Cola", 200, "C", 5, 0, 0, "cola", {}},
    {pref::k01_HotDogFryer, 4, "Sausage Grill", 400, "TnD", 0, 1, 7, "sausage_grill", {}},
    {pref::k02_Sausage, 4, "Sausage", 250, "C", 5, 0, 0, "sausage",
     {"Ingredient_Sausage", "sausage_bin", 3, kSausageID, pref::k02_Sausage}},
    {pref::k03_HotDogBun, 4, "Hot Dog Bun", 200, "C", 3, 0, 0, "hotdog_bun",
     {"Ingredient_LongBun", "long_bun_bin", 1, kHotDogID, pref::k03_HotDogBun}},
    {pref::k04_HotDogPlate, 4, "Hot Dog Plate", 300, "D", 0, 1, 0, "hotdog_plate", {}},
    {pref::k05_Ketchup, 11, "Ketchup", 350, "C", 3, 0, 0, "ketchup",
     {"Ingredient_Ketchup", "ketchup_bin", 4, kHotDogKetchupID, pref::k05_Ketchup}},
    {pref::k04_Tomato, 17, "Tomato", 450, "C", 3, 0, 0, "tomato",
     {"Ingredient_Tomato", "tomato_bin", 5, kBurgerTomatoID, pref::k04_Tomato}},
    {pref::k03_Cheese, 23, "Cheese", 550, "C", 3, 0, 0, "cheese",
     {"Ingredient_Cheese", "cheese_bin", 6, kBurgerCheeseID, pref::k03_Cheese}},
    // The cola machine's look follows this key; the screen sells the machine as 01_ColaMachine.
    {pref::k10_ColaMachine, 0, "", 0, "", 0, 0, 0, "", {}},
}};
constexpr std::array<KitchenItem, 9> kDonutItems{{
    {pref::k06_Donut, 0, "Donut", 200, "C", 3, 0, 0, "donut",
     {"Ingredient_Donut", "donut_bin", 0, kDonutID, pref::k06_Donut}},
    {pref::k05_DonutFryer, 0, "Donut Fryer", 400, "TnD", 0, 2, 7, "donut_fryer", {}},
    {pref::k03_DonutTray, 0, "Donut Tray", 300, "D", 0, 2, 0, "donut_tray", {}},
    {pref::k08_ChocoBowl, 4, "Chocolate", 300, "C", 3, 0, 0, "choco_bowl",
     {"Ingredient_ChocoBowl", "chocolate_bowl", 1, kChocoID, pref::k08_ChocoBowl}},
    {pref::k09_ChocoSprink, 12, "Choco Sprinkles", 400, "C", 3, 0, 0, "choco_sprinkles",
     {"Ingredient_ChocoSprink", "choco_sprinkles_bin", 2, kChocoSprinkID, pref::k09_ChocoSprink}},
    {pref::k01_StrawBowl, 24, "Strawberry", 500, "C", 3, 0, 0, "straw_bowl",
     {"Ingredient_StrawBowl", "strawberry_bowl", 3, kStrawID, pref::k01_StrawBowl}},
    {pref::k02_StrawSprink, 35, "Straw Sprinkles", 600, "C", 3, 0, 0, "straw_sprinkles",
     {"Ingredient_StrawSprink", "strawberry_sprinkles_bin", 4, kStrawSprinkID, pref::k02_StrawSprink}},
    {pref::k07_Glass, 45, "Shake Glass", 700, "D", 0, 1, 0, "shake_glass", {}},
    {pref::k04_JuicerMachine, 45, "Juicer", 800, "C", 3, 0, 0, "juicer", {}},
}};
// The vegetable bins place the mixes of the pan's pizza, which the kitchen lists itself.
constexpr std::array<KitchenItem, 13> kPizzaItems{{
    {pref::k01_Sauce, 0, "Sauce", 300, "C", 3, 0, 0, "sauce",
     {"Ingredient_Sauce", "sauce_bin", 0, kSauceID, pref::k01_Sauce}},
    {pref::k02_PCheese, 0, "Cheese", 300, "C", 3, 0, 0, "pizza_cheese",
     {"Ingredient_PCheese", "cheese_bin", 1, kCheeseID, pref::k02_PCheese}},
    {pref::k09_Oven, 0, "Oven", 500, "TnD", 0, 2, 7, "oven", {}},
    {pref::k10_Dispenser, 0, "Drink Dispenser", 400, "TnD", 0, 1, 7, "dispenser", {}},
    {pref::k11_SoftDrink, 0, "Soft Drinks", 300, "C", 3, 0, 0, "soft_drinks", {}},
    {pref::k03_Chicken, 6, "Chicken", 400, "C", 3, 0, 0, "chicken",
     {"Ingredient_Chicken", "chicken_bin", 2, PizzaProductID(kChicken, 0), pref::k03_Chicken}},
    {pref::k04_PSausage, 15, "Sausage", 500, "C", 3, 0, 0, "pizza_sausage",
     {"Ingredient_PSausage", "sausage_bin", 3, PizzaProductID(kSausage, 0), pref::k04_PSausage}},
    {pref::k05_Prowns, 22, "Prawns", 600, "C", 3, 0, 0, "prawns",
     {"Ingredient_Prowns", "prawns_bin", 4, PizzaProductID(kPrawns, 0), pref::k05_Prowns}},
    {pref::k06_Meat, 31, "Meat", 700, "C", 3, 0, 0, "meat",
     {"Ingredient_Meat", "meat_bin", 5, PizzaProductID(kMeat, 0), pref::k06_Meat}},
    {pref::k07_Veges, 39, "Vegetables", 800, "C", 3, 0, 0, "vegetables",
     {"Ingredient_Veges", "veg_bin", 6, 0, pref::k07_Veges}},
    {pref::k07_Olives, 39, "Olives", 800, "C", 3, 0, 0, "olives",
     {"Ingredient_Olives", "olive_bin", 7, 0, pref::k07_Olives}},
    {pref::k07_Mushrooms, 39, "Mushrooms", 800, "C", 3, 0, 0, "mushrooms",
     {"Ingredient_Mushrooms", "mushroom_bin", 8, 0, pref::k07_Mushrooms}},
    // The pan keeps its three keys; nothing sells it or reads its level.
    {pref::k08_Pan, 0, "", 0, "", 0, 0, 0, "", {}},
}};

}  // namespace

std::span<const KitchenItem> KitchenItems(Restaurant r) {
    switch (r) {
        case Restaurant::Burger: return kBurgerItems;
        case Restaurant::Donut: return kDonutItems;
        case Restaurant::Pizza: return kPizzaItems;
    }
    return {};
}

const KitchenItem* FindKitchenItem(std::string_view stem) {
    for (const Restaurant r : {Restaurant::Burger, Restaurant::Donut, Restaurant::Pizza})
        for (const KitchenItem& item : KitchenItems(r))
            if (item.stem == stem) return &item;
    return nullptr;
}

int KitchenItemFromLevel(std::string_view stem) {
    const KitchenItem* item = FindKitchenItem(stem);
    return item ? item->fromLevel : -1;
}

}  // namespace game
