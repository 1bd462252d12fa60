/*
 * Checks that the restaurant table and the lookup from scene name to restaurant agree in both
 * directions.
 */
#include <gtest/gtest.h>

#include "game/common/Restaurants.h"
#include "game/progression/LevelTable.h"

namespace {

using game::Restaurant;
using game::SceneKind;

// Each restaurant's three scenes lead back to its row, each by its own kind only, and the
// shared screens to none.
TEST(Restaurants, EverySceneLeadsToItsRestaurantAndNoOther) {
    for (const Restaurant r : game::kAllRestaurants) {
        const game::RestaurantInfo& info = game::InfoOf(r);
        SCOPED_TRACE(std::string(info.title));
        EXPECT_EQ(info.restaurant, r);
        // The level count in the row must match the level table, which is kept separately.
        EXPECT_EQ(static_cast<std::size_t>(info.levels), game::LevelRows(r).size());
        const std::pair<std::string_view, SceneKind> scenes[] = {
            {info.mapScene, SceneKind::Map}, {info.playScene, SceneKind::Play}, {info.upgradeScene, SceneKind::Upgrade}};
        for (const auto& [scene, kind] : scenes) {
            // Compares addresses, so the lookup must return the very row that InfoOf refers to,
            // not an equal copy.
            EXPECT_EQ(game::RestaurantOfScene(scene), &info) << scene;
            for (const SceneKind other : {SceneKind::Map, SceneKind::Play, SceneKind::Upgrade})
                EXPECT_EQ(game::RestaurantOfScene(scene, other), other == kind ? &info : nullptr) << scene;
        }
    }
    // The empty name and the lower-case "level" check that a name is not matched loosely.
    for (const char* shared : {"Startup", "MainMenu", "ShopStage", "BoostShop", "", "level"})
        EXPECT_EQ(game::RestaurantOfScene(shared), nullptr) << shared;
}

}  // namespace
