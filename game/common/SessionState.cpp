#include "game/common/SessionState.h"

#include "engine/core/Handle.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/TheIngredientController.h"
#include "game/kitchen/ThePanController.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"
#include "game/progression/AdsManager.h"
#include "game/progression/MainMenu.h"
#include "game/progression/TheBackgroundMusic.h"
#include "game/progression/TheBoostActivator.h"
#include "game/progression/TheBoostManager.h"
#include "game/progression/TheLevelManager.h"
#include "game/progression/TheProductUpgrader.h"

namespace game {

// The definitions. Their start values are written once, in ResetSessionState below, which
// also sets them at program start (before main, after these are zero-initialised).
int TheLevelManager::currentLevel;
int TheLevelManager::_mainGoals_ID;
float TheLevelManager::targetCoins;
float TheLevelManager::targetLikes;
float TheLevelManager::targetDishes;
int TheLevelManager::_levelCondition_ID;
float TheLevelManager::_CountdownTime;
int TheLevelManager::_targetCustomers;
float TheLevelManager::customerWaitTime;
int TheLevelManager::_subGoals_ID;
bool TheBoostActivator::isRapidActive;
bool TheBoostActivator::isStereoActive;
bool TheBoostActivator::isRockLightActive;
int TheBoostManager::boostSceneValue;
bool TheMainUISystem::isPause;
int TheGameController::sCount;
bool TheGameController::tempercheck;
int TheCustomerController::unlockedProductLength;
engine::ObjRef TheIngredientController::servePlate;
engine::ObjRef TheIngredientController::currentStove;
engine::ObjRef TheIngredientController::currentFryer;
engine::ObjRef TheIngredientController::hotdogPlate;
engine::ObjRef TheIngredientController::sausageStove;
engine::ObjRef TheIngredientController::pizzaPan;
engine::ObjRef ThePanController::currentOven;
int MainMenu::isvideoAd;
engine::ObjRef TheProductUpgrader::currentProductClicked;
engine::CompRef<AdsManager> AdsManager::Instance;
engine::CompRef<TheBackgroundMusic> TheBackgroundMusic::musicInstance;

void ResetSessionState() {
    // The level record: written by the level operations, read by the play scene, never stored.
    TheLevelManager::currentLevel = 1;
    TheLevelManager::_mainGoals_ID = 1;
    TheLevelManager::targetCoins = 0;
    TheLevelManager::targetLikes = 0;
    TheLevelManager::targetDishes = 0;
    TheLevelManager::_levelCondition_ID = 1;
    TheLevelManager::_CountdownTime = 0;
    TheLevelManager::_targetCustomers = 0;
    TheLevelManager::customerWaitTime = 30;
    TheLevelManager::_subGoals_ID = 0;

    // The boosts ticked on the map for the next level.
    TheBoostActivator::isRapidActive = false;
    TheBoostActivator::isStereoActive = false;
    TheBoostActivator::isRockLightActive = false;
    // The map the boost shop returns to (none yet).
    TheBoostManager::boostSceneValue = 0;

    // The level in play.
    TheMainUISystem::isPause = false;
    TheGameController::sCount = 0;
    TheGameController::tempercheck = false;
    TheCustomerController::unlockedProductLength = 0;

    // The kitchen's current stations.
    TheIngredientController::servePlate = {};
    TheIngredientController::currentStove = {};
    TheIngredientController::currentFryer = {};
    TheIngredientController::hotdogPlate = {};
    TheIngredientController::sausageStove = {};
    TheIngredientController::pizzaPan = {};
    ThePanController::currentOven = {};

    // The rewarded video's outcome, shown and cleared by the main menu.
    MainMenu::isvideoAd = 0;
    // The item tapped last on an upgrade screen.
    TheProductUpgrader::currentProductClicked = {};

    // The run's advertisement manager and menu music player (handles: null once gone).
    AdsManager::Instance = {};
    TheBackgroundMusic::musicInstance = {};
}

namespace {
const bool startValuesSet = (ResetSessionState(), true);
}  // namespace

}  // namespace game
