#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/PrefKeys.h"

// The key families as lists: the kitchen items of each restaurant and the product
// templates whose coin values are stored, and from them every key the game uses.
namespace game::pref {

// `fromLevel`: the level number from which a level start of its restaurant stores 1 in the
// item's "_Level" key while it reads 0; 0 for items that only the upgrade screen sets.
struct KitchenItem {
    std::string_view stem;
    int fromLevel;
};

inline constexpr std::array<KitchenItem, 14> kBurgerItems{{
    {k01_BurgerFryer, 0}, {k01_ColaMachine, 0}, {k01_HotDogFryer, 4}, {k02_Glass, 0},   {k02_Kebab, 0},
    {k02_Sausage, 4},     {k03_BurgerBun, 0},   {k03_Cheese, 23},     {k03_HotDogBun, 4}, {k04_BurgerPlate, 0},
    {k04_HotDogPlate, 4}, {k04_Tomato, 17},     {k05_Ketchup, 11},    {k10_ColaMachine, 0},
}};
inline constexpr std::array<KitchenItem, 9> kDonutItems{{
    {k01_StrawBowl, 24}, {k02_StrawSprink, 35}, {k03_DonutTray, 0}, {k04_JuicerMachine, 45}, {k05_DonutFryer, 0},
    {k06_Donut, 0},      {k07_Glass, 45},       {k08_ChocoBowl, 4}, {k09_ChocoSprink, 12},
}};
inline constexpr std::array<KitchenItem, 13> kPizzaItems{{
    {k01_Sauce, 0}, {k02_PCheese, 0},   {k03_Chicken, 6},   {k04_PSausage, 15}, {k05_Prowns, 22},
    {k06_Meat, 31}, {k07_Veges, 39},    {k07_Olives, 39},   {k07_Mushrooms, 39}, {k08_Pan, 0},
    {k09_Oven, 0},  {k10_Dispenser, 0}, {k11_SoftDrink, 0},
}};

// The `fromLevel` of the kitchen item with this stem, in any restaurant; -1 for a stem
// none of the lists holds. The upgrade screens lock an item below it.
int KitchenItemFromLevel(std::string_view stem);

// The 149 product template names whose "(Clone)_Coin" keys the game stores, burger,
// donut and pizza in that order ("Product_01_L1_Burger", ..., "PizPro_36_L0_Lemonade").
std::vector<std::string> CoinTemplateNames();

enum class ValueType { Int, Float, String };
struct KeyInfo {
    std::string name;
    ValueType type;
};
// Every key the game uses, each once: the fixed keys, the three gem-bonus keys, three keys
// per kitchen item and one coin key per product template.
std::vector<KeyInfo> AllKeys();

}  // namespace game::pref
