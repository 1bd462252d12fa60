/*
 * Answers by exact scene name which upgrade screen is meant and what level 3 costs there.
 */
#include "game/progression/UpgradeScreens.h"

#include <array>

namespace game {

namespace {
constexpr std::array<UpgradeScreen, 3> kScreens{{
    {"Upgrade", pref::kUnlockLevel, "Level", "GoToLevel"},
    {"DonutUpgrade", pref::kUnlockDonutLevel, "LevelDonut", "GoToDonutLevel"},
    {"PizzaUpgrade", pref::kUnlockPizzaLevel, "PizzaLevel", "GoToPizzaLevel"},
}};
}  // namespace

const UpgradeScreen* UpgradeScreenOf(std::string_view scene) {
    for (const UpgradeScreen& s : kScreens)
        if (s.scene == scene) return &s;
    return nullptr;
}

int LevelThreePrice(std::string_view scene, int basePrice) {
    if (scene == "Upgrade") return basePrice + basePrice / 2;
    // Multiplying before dividing drops at most half a coin: a base price of 75 gives 375 / 2 =
    // 187, where 75 / 2 * 5 would give 185.
    if (scene == "DonutUpgrade") return basePrice * 5 / 2;
    if (scene == "PizzaUpgrade") return basePrice * 3;
    return 0;
}

}  // namespace game
