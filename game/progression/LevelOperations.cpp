#include "game/progression/LevelOperations.h"


#include "game/common/PrefKeys.h"
#include "game/progression/TheLevelManager.h"

namespace game {

std::optional<LevelPick> ParseLevelOperation(std::string_view method) {
    for (const Restaurant map : kAllRestaurants) {
        const std::string_view prefix = InfoOf(map).levelPrefix;
        if (method.size() != prefix.size() + 3 || method.substr(0, prefix.size()) != prefix) continue;
        const std::string_view digits = method.substr(prefix.size());
        int level = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            level = level * 10 + (c - '0');
        }
        if (!FindLevelRow(map, level)) return std::nullopt;
        return LevelPick{map, level};
    }
    return std::nullopt;
}

std::string LevelOperationName(LevelPick pick) {
    std::string digits = std::to_string(pick.level);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return std::string(InfoOf(pick.map).levelPrefix) + digits;
}

void WriteLevelRecord(const LevelRow& row) {
    TheLevelManager::currentLevel = row.level;
    TheLevelManager::_mainGoals_ID = row.mainGoal;
    TheLevelManager::targetCoins = row.mainGoal == 1 ? row.target : 0;
    TheLevelManager::targetLikes = row.mainGoal == 2 ? row.target : 0;
    TheLevelManager::targetDishes = row.mainGoal == 3 ? row.target : 0;
    TheLevelManager::_levelCondition_ID = row.condition;
    TheLevelManager::_CountdownTime = row.countdown;
    TheLevelManager::_targetCustomers = row.customers;
    TheLevelManager::customerWaitTime = row.waitTime;
    TheLevelManager::_subGoals_ID = row.subGoal;
}

bool UpgradeHintStep(engine::PreferenceStore& prefs, int burgerLevel) {
    using namespace pref;
    const bool show = Read(prefs, kUpgradeTut) == 1 && Read(prefs, kTotalCoins) >= 300.0f &&
                      Read(prefs, ItemLevel(k01_BurgerFryer), 0) <= 1;
    if (burgerLevel != 5 && Read(prefs, kUpgradeTut) == 0) Write(prefs, kUpgradeTut, 1);
    return show;
}

}  // namespace game
