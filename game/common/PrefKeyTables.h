#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/common/PrefKeys.h"

// The key families as lists: the product templates whose coin values are stored, and with
// the kitchen items (KitchenItems.h) every key the game uses.
namespace game::pref {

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
