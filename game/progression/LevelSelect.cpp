#include "game/progression/LevelSelect.h"

#include "game/common/TheLevelManager.h"

namespace game {

int LevelCount(std::string_view playScene) {
    if (playScene == "BurgerGame") return 30;
    if (playScene == "DonutGame" || playScene == "PizzaGame") return 60;
    return 0;
}

bool IsValidLevel(std::string_view playScene, int level, std::string& error) {
    const int count = LevelCount(playScene);
    if (level >= 1 && level <= count) return true;
    error = "level " + std::to_string(level) + " is not a level of " + std::string(playScene) + " (1.." +
            std::to_string(count) + ")";
    return false;
}

// Stand-in until the level table exists: a countdown coins level with the usual patience.
void ChooseLevel(engine::World&, std::string_view, int level) {
    TheLevelManager::currentLevel = level;
    TheLevelManager::_mainGoals_ID = 1;
    TheLevelManager::targetCoins = 100;
    TheLevelManager::targetLikes = 0;
    TheLevelManager::targetDishes = 0;
    TheLevelManager::_levelCondition_ID = 1;
    TheLevelManager::_CountdownTime = 120;
    TheLevelManager::_targetCustomers = 0;
    TheLevelManager::customerWaitTime = 30;
    TheLevelManager::_subGoals_ID = 0;
}

}  // namespace game
