/*
 * Builds the names and IDs of the product templates and gathers them into one list per restaurant.
 * A dish's ID decides the prefix and number of its template name, while the level and short name
 * fill in the rest, so the list builders, the pizza helpers and the name functions must agree on
 * the ID ranges. Soft drinks are named by a rule of their own. ProductSpecs builds the lists on
 * its first call and hands out references to them from then on.
 */
#include "game/common/ProductTable.h"

#include <array>
#include <cstdio>

namespace game {

namespace {
// Stands in front of a vegetable mix, while kPlainName names the pizza without one: base 0 gives
// ChickVeg but Chicken. The spelling ends up in the template name, the stem of a coin key, so
// changing it changes the key.
constexpr std::array<std::string_view, 4> kBaseName{"Chick", "Meat", "Prown", "Susag"};
constexpr std::array<std::string_view, 4> kPlainName{"Chicken", "Meat", "Prowns", "Sausage"};
constexpr std::array<std::string_view, 8> kVariant{"",        "Veg",     "Oliv",     "Mush",
                                                   "VegOliv", "VegMush", "OlivMush", "VegOlivMush"};
constexpr std::array<std::string_view, 3> kDrinkName{"Cola", "Funtaa", "Lemonade"};

std::string twoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

std::vector<ProductSpec> burgerSpecs() {
    std::vector<ProductSpec> out;
    // Relies on the burger IDs running without a gap from 1 to 9, which gives 27 entries.
    for (int id = kBurgerID; id <= kBurgerTomatoCheeseID; ++id)
        for (int level = 1; level <= 3; ++level)
            out.push_back({ProductTemplateName(id, level, DishShortName(id)), id, level});
    return out;
}

std::vector<ProductSpec> donutSpecs() {
    std::vector<ProductSpec> out;
    for (int id = kDonutID; id <= kShakeWaferID; ++id)
        for (int level = 1; level <= 3; ++level)
            out.push_back({ProductTemplateName(id, level, DishShortName(id)), id, level});
    return out;
}

std::vector<ProductSpec> pizzaSpecs() {
    // Sauce and cheese have one template whatever their level: their key is always "L1".
    std::vector<ProductSpec> out{{ProductTemplateName(kSauceID, 1, DishShortName(kSauceID)), kSauceID, 1},
                                 {ProductTemplateName(kCheeseID, 1, DishShortName(kCheeseID)), kCheeseID, 1}};
    // Adds 4 × 8 × 3 = 96 pizzas to the two entries above; with the three drinks the list has 101.
    for (int base = 0; base < 4; ++base)
        for (int code = 0; code < kPizzaVariants; ++code)
            for (int level = 1; level <= 3; ++level)
                out.push_back({PizzaTemplateName(base, code, level), PizzaProductID(base, code), level});
    for (int d = 0; d < 3; ++d) out.push_back({SoftDrinkTemplateName(d), SoftDrinkID(d), 0});
    return out;
}
}  // namespace

std::string ProductTemplateName(int productID, int level, std::string_view shortName) {
    std::string prefix;
    int number = productID;
    // The highest range is tested first, because a pizza ID would also pass the donut test. ID 28
    // becomes 28 - 20 + 1 = 9, written as 09.
    if (productID >= kSauceID) {
        prefix = "PizPro_";
        number = productID - kSauceID + 1;
    } else if (productID >= kDonutID) {
        prefix = "DoPro_";
        number = productID - kDonutID + 1;
    } else {
        prefix = "Product_";
    }
    return prefix + twoDigits(number) + "_L" + std::to_string(level) + "_" + std::string(shortName);
}

// The views point at string literals, so they stay valid for the whole run. Pizzas from
// kFirstPizzaID on and soft drinks yield the empty view.
std::string_view DishShortName(int productID) {
    switch (productID) {
        case kBurgerID: return "Burger";
        case kKebabID: return "Kebab";
        case kHotDogID: return "HotDog";
        case kSausageID: return "Sausage";
        case kCokeID: return "Coke";
        case kHotDogKetchupID: return "HotDog-Ketchup";
        case kBurgerTomatoID: return "Burger-Tomato";
        case kBurgerCheeseID: return "Burger-Cheese";
        case kBurgerTomatoCheeseID: return "Burger-Tomato-Cheese";  // has no coin key of its own
        case kDonutID: return "Donut";
        case kChocoID: return "Choco";
        case kChocoSprinkID: return "ChocoSprink";
        case kStrawID: return "Straw";
        case kStrawSprinkID: return "StrawSprink";
        case kShakeID: return "Shake";
        case kShakeFruitID: return "ShakeFruit";
        case kShakeWaferID: return "ShakeWafer";
        case kSauceID: return "Sauce";
        case kCheeseID: return "Cheese";
        default: return {};
    }
}

std::string PizzaShortName(int base, int code) {
    if (base < 0 || base > 3 || code < 0 || code > 7) return {};
    if (code == 0) return std::string(kPlainName[static_cast<std::size_t>(base)]);
    return std::string(kBaseName[static_cast<std::size_t>(base)]) + std::string(kVariant[static_cast<std::size_t>(code)]);
}

// Base 3 with code 7 has ID 53 and so number 34, which the cola also uses; the level and short
// name keep the two names apart.
std::string PizzaTemplateName(int base, int code, int level) {
    return ProductTemplateName(PizzaProductID(base, code), level, PizzaShortName(base, code));
}

// The soft drinks' template numbers 34 to 36 do not follow the ID rule.
std::string SoftDrinkTemplateName(int drink) {
    // The drink must be 0 to 2, as it indexes the name table directly.
    return "PizPro_" + std::to_string(34 + drink) + "_L0_" + std::string(kDrinkName[static_cast<std::size_t>(drink)]);
}

// The slots follow no formula, hence the table. It uses each slot from 1 to 32 once, and the
// drinks' order slots begin after it at 33.
int PizzaCatalogueSlot(int base, int code) {
    static constexpr int kSlots[4][8] = {
        {1, 17, 25, 5, 6, 7, 8, 9},         // chicken
        {4, 26, 27, 28, 29, 30, 31, 32},    // meat
        {3, 18, 19, 20, 21, 22, 23, 24},    // prawns
        {2, 10, 11, 12, 13, 14, 15, 16},    // sausage
    };
    if (base < 0 || base > 3 || code < 0 || code > 7) return -1;
    return kSlots[base][code];
}

int SoftDrinkID(int drink) { return kColaDrinkID + drink; }

const std::vector<ProductSpec>& ProductSpecs(Restaurant r) {
    // All three lists are built on the first call, whichever restaurant is asked for, and the
    // returned references stay valid afterwards.
    static const std::vector<ProductSpec> burger = burgerSpecs();
    static const std::vector<ProductSpec> donut = donutSpecs();
    static const std::vector<ProductSpec> pizza = pizzaSpecs();
    switch (r) {
        case Restaurant::Burger: return burger;
        case Restaurant::Donut: return donut;
        case Restaurant::Pizza: return pizza;
    }
    return burger;
}

}  // namespace game
