#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "game/common/PrefKeys.h"

namespace engine {
class World;
}

namespace game {

// The three restaurants, in the order of their rows, their "ShowShop" values and their scenes'
// build indices.
enum class Restaurant { Burger, Donut, Pizza };
inline constexpr Restaurant kAllRestaurants[] = {Restaurant::Burger, Restaurant::Donut, Restaurant::Pizza};

// Everything that tells one restaurant from another, but for its kitchen items and its level
// rows, which keep tables of their own.
struct RestaurantInfo {
    Restaurant restaurant;
    std::string_view title;         // the map's title; the upgrade screen's adds " Upgrades"
    std::string_view mapScene;      // "Level", "LevelDonut", "PizzaLevel"
    std::string_view playScene;     // "BurgerGame", "DonutGame", "PizzaGame"
    std::string_view upgradeScene;  // "Upgrade", "DonutUpgrade", "PizzaUpgrade"
    int levels;                     // 30 or 60
    pref::IntKey unlockKey;         // the highest open level
    pref::StringKey stageKey;       // "Done" once the last level is won
    std::string_view levelPrefix;   // of the level buttons' operations: "Level007", "DLevel060"
    int returnValue;                // "ShowShop" for the selection, the boost shop's way back
    int levelThreeHalves;           // the upgrade to level 3 costs the base price × this / 2
    // The operations the screens' buttons call.
    std::string_view playOperation;     // the level panel's play button
    std::string_view upgradeOperation;  // the map's upgrade button
    std::string_view mapOperation;      // the upgrade screen's back button
    std::string_view retryOperation;    // the level end's and the pause panel's retry
    // Looks.
    std::string_view mapBackground;
    engine::Color upgradeWall;
    engine::Color playWall;
    std::array<std::string_view, 6> customerNames;  // the play scene's customer templates
    bool cars;                                      // cars pass behind the dining room
};

const RestaurantInfo& InfoOf(Restaurant r);
// The restaurant one of whose scenes (map, play or upgrade screen) this is, or null.
const RestaurantInfo* RestaurantOfScene(std::string_view scene);
// The restaurant whose scene of that kind this is, or null: a map's controller, say, acts on
// its own map only.
enum class SceneKind { Map, Play, Upgrade };
const RestaurantInfo* RestaurantOfScene(std::string_view scene, SceneKind kind);
// The price of an item's upgrade to level 3 on an upgrade screen, from its base price p (the
// upgrade to level 2 costs p everywhere): burger p + p/2, donut p × 2.5, pizza p × 3, in whole
// coins rounded down; 0 on any other scene.
int LevelThreePrice(std::string_view upgradeScene, int basePrice);
// The restaurant of the active scene, or nothing on the screens they share.
std::optional<Restaurant> ActiveRestaurant(const engine::World& world);

}  // namespace game
