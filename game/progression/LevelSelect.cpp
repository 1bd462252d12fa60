#include "game/progression/LevelSelect.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/progression/TheLevelManager.h"
#include "game/progression/LevelOperations.h"

namespace game {

int LevelCount(std::string_view playScene) {
    const RestaurantInfo* r = RestaurantOfScene(playScene, SceneKind::Play);
    return r ? static_cast<int>(LevelRows(r->restaurant).size()) : 0;
}

bool IsValidLevel(std::string_view playScene, int level, std::string& error) {
    const int count = LevelCount(playScene);
    if (level >= 1 && level <= count) return true;
    error = count == 0 ? "\"" + std::string(playScene) + "\" has no levels"
                       : "level " + std::to_string(level) + " is not a level of " + std::string(playScene) +
                             " (1.." + std::to_string(count) + ")";
    return false;
}

bool ChooseLevel(engine::World& world, std::string_view playScene, int level) {
    std::string error;
    if (!IsValidLevel(playScene, level, error)) {
        world.log.Write("Level not chosen: " + error);
        return false;
    }
    const Restaurant map = RestaurantOfScene(playScene, SceneKind::Play)->restaurant;
    // A stand-in for the map: its controller answers the level button's call. The object
    // goes with the next scene load, as the map would.
    engine::GameObject& holder = world.CreateObject("LevelController");
    holder.AddComponent<TheLevelManager>();
    const bool chosen = world.CallMethod(holder, LevelOperationName({map, level}));
    world.Destroy(&holder);
    return chosen;
}

nlohmann::json ReportLevelRecord() {
    return {
        {"currentLevel", TheLevelManager::currentLevel},
        {"_mainGoals_ID", TheLevelManager::_mainGoals_ID},
        {"targetCoins", TheLevelManager::targetCoins},
        {"targetLikes", TheLevelManager::targetLikes},
        {"targetDishes", TheLevelManager::targetDishes},
        {"_levelCondition_ID", TheLevelManager::_levelCondition_ID},
        {"_CountdownTime", TheLevelManager::_CountdownTime},
        {"_targetCustomers", TheLevelManager::_targetCustomers},
        {"customerWaitTime", TheLevelManager::customerWaitTime},
        {"_subGoals_ID", TheLevelManager::_subGoals_ID},
    };
}

}  // namespace game
