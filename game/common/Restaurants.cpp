/*
 * Holds the table that sets the restaurants apart and answers lookups in it, by enum value or by
 * scene name. ActiveRestaurant and LevelThreePrice both go through the scene lookups, so a scene
 * name that is not in the table leaves them with no restaurant and a price of 0. The table is
 * constant, so the pointers and references handed out stay valid for the whole run.
 */
#include "game/common/Restaurants.h"

#include "engine/core/World.h"

namespace game {

namespace {

// InfoOf indexes the rows by enum value, so their order must match Restaurant. Scene names must be
// unique across the rows, as the lookups return the first match.
constexpr RestaurantInfo kRestaurants[] = {
    {.restaurant = Restaurant::Burger,
     .title = "Burger Shop",
     .mapScene = "Level",
     .playScene = "BurgerGame",
     .upgradeScene = "Upgrade",
     .levels = 30,
     .unlockKey = pref::kUnlockLevel,
     .stageKey = pref::kBurgerStage,
     .levelPrefix = "Level",
     .returnValue = 1,
     .levelThreeHalves = 3,
     .playOperation = "PlayLevel",
     .upgradeOperation = "GoToUpgrade",
     .mapOperation = "GoToLevel",
     .retryOperation = "ReplyButton",
     .mapBackground = "map_burger",
     .upgradeWall = {0.75f, 0.32f, 0.18f, 1},
     .playWall = {0.96f, 0.87f, 0.70f, 1},
     .customerNames = {"Customer_01", "Customer_02", "Customer_03", "Customer_04", "Customer_05", "Customer_06"},
     .cars = true},
    {.restaurant = Restaurant::Donut,
     .title = "Donut Shop",
     .mapScene = "LevelDonut",
     .playScene = "DonutGame",
     .upgradeScene = "DonutUpgrade",
     .levels = 60,
     .unlockKey = pref::kUnlockDonutLevel,
     .stageKey = pref::kDonutStage,
     .levelPrefix = "DLevel",
     .returnValue = 2,
     .levelThreeHalves = 5,
     .playOperation = "PlayDonutLevel",
     .upgradeOperation = "GoToDonutUpgrade",
     .mapOperation = "GoToDonutLevel",
     .retryOperation = "ReplyDonutButton",
     .mapBackground = "map_donut",
     .upgradeWall = {0.80f, 0.40f, 0.60f, 1},
     .playWall = {0.98f, 0.85f, 0.90f, 1},
     .customerNames = {"DonutGuest1", "DonutGuest2", "DonutGuest3", "DonutGuest4", "DonutGuest5", "DonutGuest6"},
     .cars = false},
    {.restaurant = Restaurant::Pizza,
     .title = "Pizza Shop",
     .mapScene = "PizzaLevel",
     .playScene = "PizzaGame",
     .upgradeScene = "PizzaUpgrade",
     .levels = 60,
     .unlockKey = pref::kUnlockPizzaLevel,
     .stageKey = pref::kPizzaStage,
     .levelPrefix = "PLevel",
     .returnValue = 3,
     .levelThreeHalves = 6,
     .playOperation = "PlayPizzaLevel",
     .upgradeOperation = "GoToPizzaUpgrade",
     .mapOperation = "GoToPizzaLevel",
     .retryOperation = "ReplyPizzaButton",
     .mapBackground = "map_pizza",
     .upgradeWall = {0.30f, 0.55f, 0.30f, 1},
     .playWall = {0.90f, 0.93f, 0.80f, 1},
     .customerNames = {"Pizza_Customer_L01", "Pizza_Customer_L02", "Pizza_Customer_L03", "Pizza_Customer_L04",
                       "Pizza_Customer_L05", "Pizza_Customer_L06"},
     .cars = false},
};

}  // namespace

const RestaurantInfo& InfoOf(Restaurant r) { return kRestaurants[static_cast<int>(r)]; }

// Compares whole names, so LevelDonut does not match the burger map's Level.
const RestaurantInfo* RestaurantOfScene(std::string_view scene) {
    for (const RestaurantInfo& r : kRestaurants)
        if (scene == r.mapScene || scene == r.playScene || scene == r.upgradeScene) return &r;
    return nullptr;
}

// Tests just the name of the given kind: BurgerGame with SceneKind::Map gives null, although the
// overload above finds the burger row for it.
const RestaurantInfo* RestaurantOfScene(std::string_view scene, SceneKind kind) {
    for (const RestaurantInfo& r : kRestaurants)
        if (scene == (kind == SceneKind::Map ? r.mapScene : kind == SceneKind::Play ? r.playScene : r.upgradeScene))
            return &r;
    return nullptr;
}

int LevelThreePrice(std::string_view upgradeScene, int basePrice) {
    const RestaurantInfo* r = RestaurantOfScene(upgradeScene, SceneKind::Upgrade);
    // The factor is kept in halves so that integers suffice: a burger item at 125 costs 125 × 3 /
    // 2 = 187, the half coin dropped. Multiplying first keeps the odd factors exact, and long long
    // keeps that product from overflowing an int.
    return r ? static_cast<int>(static_cast<long long>(basePrice) * r->levelThreeHalves / 2) : 0;
}

std::optional<Restaurant> ActiveRestaurant(const engine::World& world) {
    const RestaurantInfo* r = RestaurantOfScene(world.activeSceneName());
    return r ? std::optional<Restaurant>(r->restaurant) : std::nullopt;
}

}  // namespace game
