#pragma once

namespace game {

// The state that outlives a scene lives in the game's statics, and every one of them is
// defined in SessionState.cpp, next to its start value:
//   the level record            TheLevelManager::currentLevel, _mainGoals_ID, targetCoins,
//                               targetLikes, targetDishes, _levelCondition_ID, _CountdownTime,
//                               _targetCustomers, customerWaitTime, _subGoals_ID
//   the boosts for the next level  TheBoostActivator::isRapidActive, isStereoActive,
//                               isRockLightActive
//   the boost shop's way back   TheBoostManager::boostSceneValue
//   the level in play           TheMainUISystem::isPause, TheGameController::sCount,
//                               TheGameController::tempercheck,
//                               TheCustomerController::unlockedProductLength
//   the kitchen's current stations (handles: null once their scene is gone)
//                               TheIngredientController::servePlate, currentStove, currentFryer,
//                               hotdogPlate, sausageStove, pizzaPan; ThePanController::currentOven
//   the rewarded video's outcome, for the main menu   MainMenu::isvideoAd
//   the upgrade screens         TheProductUpgrader::currentProductClicked (a handle)
//   the run's advertisement manager and menu music player (handles)
//                               AdsManager::Instance, TheBackgroundMusic::musicInstance
// A new static that outlives a scene is declared in its class and defined and reset there.

// Puts every one of them back to its start value, as a fresh run has them.
void ResetSessionState();

}  // namespace game
