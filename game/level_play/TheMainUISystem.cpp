#include "game/level_play/TheMainUISystem.h"

#include <nlohmann/json.hpp>

#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/common/TheLevelManager.h"
#include "game/level_play/TheGameController.h"

namespace game {

void TheMainUISystem::References(engine::RefVisitor& v) { v(gameController); }

void TheMainUISystem::Awake() {
    isPause = false;
    tempTargetCustomers = TheLevelManager::_targetCustomers;
    engine::GameObject* gc = world().FindWithTag("GameController");
    gameController = gc ? gc->ref() : engine::ObjRef{};
}

void TheMainUISystem::Update() {
    // A customer-count level stops spawning once its target has been spawned.
    if (TheLevelManager::_levelCondition_ID != 2 || customersCount < TheLevelManager::_targetCustomers) return;
    if (gameController)
        if (auto* gc = gameController->GetComponent<TheGameController>()) gc->canCreateNewCustomer = false;
}

bool TheMainUISystem::Call(std::string_view method, const engine::Arg&) {
    if (method == "CountCustomers") return CountCustomers(), true;
    if (method == "TargetCustomerUI") return TargetCustomerUI(), true;
    return false;
}

void TheMainUISystem::CountCustomers() { customersCount += 1; }
void TheMainUISystem::TargetCustomerUI() { tempTargetCustomers -= 1; }

// The level ends arrive with the goals and level-end panels.
void TheMainUISystem::CustomerLose() {}
void TheMainUISystem::GameOverWon() {}
void TheMainUISystem::GameoverBoostChance() {}

void TheMainUISystem::Report(nlohmann::json& out) const {
    out["currentCoins"] = currentCoins;
    out["currentLikes"] = currentLikes;
    out["currentDishes"] = currentDishes;
    out["customersCount"] = customersCount;
    out["tempTargetCustomers"] = tempTargetCustomers;
    out["targetMeet"] = targetMeet;
}

}  // namespace game
