#pragma once
#include <optional>
#include <string_view>

#include "game/common/PrefKeys.h"
#include "game/progression/LevelTable.h"

namespace game {

// What a level map does differently per restaurant.
struct MapInfo {
    LevelMap map;
    std::string_view scene;         // "Level", "LevelDonut", "PizzaLevel"
    int levels;                     // 30 or 60
    pref::IntKey unlockKey;         // the highest open level
    pref::StringKey stageKey;       // "Done" once the last level is won
    std::string_view playScene;     // "BurgerGame", ...
    std::string_view upgradeScene;  // "Upgrade", ...
    int returnValue;                // "ShowShop" for the selection, the boost shop's way back
};

const MapInfo& InfoOf(LevelMap map);
// The map whose scene this is, or null for any other scene.
const MapInfo* MapOfScene(std::string_view scene);

// The scroll position that shows the player's progress: by the unlock value, nothing below
// the first band (the scroll view then keeps its scene position).
std::optional<float> MapScrollPosition(LevelMap map, int unlock);

}  // namespace game
