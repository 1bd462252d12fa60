#pragma once
#include <string_view>

#include "game/common/PrefKeys.h"

namespace game {

// One restaurant's upgrade screen: the unlock key its items are measured against, the map
// its back button returns to and the name of that operation.
struct UpgradeScreen {
    std::string_view scene;
    pref::IntKey unlockKey;
    std::string_view mapScene;
    std::string_view backOperation;
};

// "Upgrade", "DonutUpgrade" or "PizzaUpgrade"; null for any other scene, which then gets
// none of the per-restaurant steps.
const UpgradeScreen* UpgradeScreenOf(std::string_view scene);

// The price of an item's upgrade to level 3, from its base price p (the upgrade to level 2
// costs p everywhere): burger p + p/2, donut p × 2.5, pizza p × 3, in whole coins rounded
// down; 0 on any other scene.
int LevelThreePrice(std::string_view scene, int basePrice);

}  // namespace game
