#pragma once
#include <string>
#include <string_view>

#include "engine/render/Animation.h"
#include "engine/ui/Button.h"
#include "game/progression/LevelOperations.h"
#include "game/progression/MapTable.h"
#include "game/progression/TheBoostManager.h"
#include "game/scenes/Scenes.h"
#include "support/SceneFixture.h"

// Every scene of the game registered as the game has them; a test loads a map or the shop
// by name and follows the loads the screens start.
class MapFixture : public SceneFixture {
protected:
    MapFixture() { game::RegisterScenes(world); }

    void open(std::string_view scene) {
        ASSERT_TRUE(world.LoadSceneNow(scene));
        frames(1);  // the start steps
    }
    // Long enough for a load in the background to take over.
    void settle() { frames(engine::World::kAsyncLoadFrames + 2); }
    void setInt(const std::string& key, int v) { world.prefs.SetInt(key, v); }
    int getInt(const std::string& key, int fallback = 0) const { return world.prefs.GetInt(key, fallback); }
    // Calls a method by name on the named object, as its button or animation event would.
    void call(std::string_view object, std::string_view method, const engine::Arg& arg = {}) {
        engine::GameObject* o = world.Find(object);
        ASSERT_NE(o, nullptr) << object;
        world.CallMethod(*o, method, arg);
    }
    bool interactable(std::string_view button) const {
        const auto* b = find<engine::Button>(button);
        return b && b->interactable;
    }
    // The level whose marker is on, 0 for none.
    int markedLevel() const {
        int marked = 0;
        for (const engine::GameObject* o : world.objects())
            if (o->name.rfind("LevelSpot", 0) == 0)
                if (const auto* a = o->GetComponent<engine::Animator>(); a && a->enabled) {
                    EXPECT_EQ(marked, 0) << "two markers";
                    marked = std::stoi(o->name.substr(9));
                }
        return marked;
    }
    int openLevels() const {
        const game::RestaurantInfo* map = game::RestaurantOfScene(world.activeSceneName(), game::SceneKind::Map);
        int open = 0;
        for (int k = 1; map && k <= map->levels; ++k) open += interactable(game::LevelOperationName({map->restaurant, k}));
        return open;
    }
};
