#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/common/Restaurants.h"

namespace game {

// One product template of a restaurant: its name (the stem of its coin key), the dish it
// is and the upgrade level it belongs to (0 for the soft drinks, which have one look per
// template).
struct ProductSpec {
    std::string name;
    int productID = 0;
    int level = 1;
};

// The dishes by product ID, as a product's `productID` and a customer's open order name them.
// The burger restaurant: the grills cook the patty and the sausage, the cola machine fills
// the glass.
inline constexpr int kBurgerID = 1;
inline constexpr int kKebabID = 2;
inline constexpr int kHotDogID = 3;
inline constexpr int kSausageID = 4;
inline constexpr int kCokeID = 5;
inline constexpr int kHotDogKetchupID = 6;
inline constexpr int kBurgerTomatoID = 7;
inline constexpr int kBurgerCheeseID = 8;
inline constexpr int kBurgerTomatoCheeseID = 9;
// The donut restaurant: the fryers fry the donut; glazes, sprinkles and the shakes follow.
inline constexpr int kDonutID = 10;
inline constexpr int kChocoID = 11;
inline constexpr int kChocoSprinkID = 12;
inline constexpr int kStrawID = 13;
inline constexpr int kStrawSprinkID = 14;
inline constexpr int kShakeID = 15;
inline constexpr int kShakeFruitID = 16;
inline constexpr int kShakeWaferID = 17;
// The pizza restaurant: the sauced dough, the cheese pizza, then the pizzas of
// PizzaProductID from the first to the last, then the soft drinks.
inline constexpr int kSauceID = 20;
inline constexpr int kCheeseID = 21;
inline constexpr int kFirstPizzaID = 22;
inline constexpr int kLastPizzaID = 53;

// Soft drinks need IDs above 53: the customers book them by that test.
inline constexpr int kColaDrinkID = 54;
inline constexpr int kOrangeDrinkID = 55;
inline constexpr int kLemonadeDrinkID = 56;

// Pizza bases in ID order and the vegetable codes added to them.
enum PizzaBase { kChicken = 0, kMeat = 1, kPrawns = 2, kSausage = 3 };
inline constexpr int kPizzaVariants = 8;  // code 0 plain, 1..7 the vegetable mixes

// "Product_01_L1_Burger", "DoPro_03_L2_ChocoSprink", "PizPro_09_L3_ChickOlivMush".
std::string ProductTemplateName(int productID, int level, std::string_view shortName);

// The short name of a burger or donut dish, or of the sauce or cheese pizza ("HotDog-Ketchup"),
// or empty.
std::string_view DishShortName(int productID);
// 22 + 8 × base + code.
constexpr int PizzaProductID(int base, int code) { return kFirstPizzaID + kPizzaVariants * base + code; }
// "Chicken", "ChickVeg", ..., "SusagVegOlivMush".
std::string PizzaShortName(int base, int code);
std::string PizzaTemplateName(int base, int code, int level);
// "PizPro_34_L0_Cola", "PizPro_35_L0_Funtaa", "PizPro_36_L0_Lemonade" for drink 0..2.
std::string SoftDrinkTemplateName(int drink);
int SoftDrinkID(int drink);

// The order catalogue slot of a pizza base's plain pizza (code 0) or vegetable mix (1..7).
int PizzaCatalogueSlot(int base, int code);

// Every product template a restaurant's scene holds.
const std::vector<ProductSpec>& ProductSpecs(Restaurant r);

}  // namespace game
