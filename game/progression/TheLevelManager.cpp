#include "game/progression/TheLevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/progression/LevelOperations.h"

namespace game {

bool TheLevelManager::Call(std::string_view method, const engine::Arg&) {
    if (const std::optional<LevelPick> pick = ParseLevelOperation(method)) {
        if (pick->map == LevelMap::Burger && pick->level >= 3 && pick->level <= 6 &&
            UpgradeHintStep(world().prefs, pick->level))
            TutorialUpgrade();
        WriteLevelRecord(*FindLevelRow(pick->map, pick->level));
        OpenLevelMenu();
        return true;
    }
    if (method == "OpenLevelMenu") {
        OpenLevelMenu();
        return true;
    }
    if (method == "TutorialUpgrade") {
        TutorialUpgrade();
        return true;
    }
    return false;
}

void TheLevelManager::References(engine::RefVisitor& v) { v(tutPanel); }

// The level panel comes with the map screen; until then choosing a level only writes the record.
void TheLevelManager::OpenLevelMenu() {}

void TheLevelManager::TutorialUpgrade() { StartRoutine(showUpgradeHint()); }

engine::Routine TheLevelManager::showUpgradeHint() {
    co_await engine::Wait(0.35);
    if (engine::GameObject* panel = tutPanel.get()) panel->SetActive(true);
}

}  // namespace game
