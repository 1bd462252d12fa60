#pragma once

#include "engine/core/Handle.h"

namespace game {

class AdsManager;
class TheBackgroundMusic;

// The level record's identifiers, as the level table writes them. The record keeps them as
// plain ints (they are reported and compared as numbers), so these are unscoped.
enum MainGoal : int { kGoalCoins = 1, kGoalLikes = 2, kGoalDishes = 3 };
enum LevelCondition : int { kConditionCountdown = 1, kConditionCustomers = 2 };
enum SubGoal : int { kSubGoalNone = 0, kSubGoalNothingTrashed = 1, kSubGoalNoCustomerLost = 2, kSubGoalNothingBurnt = 3 };

// The state that outlives a scene, in one place. Each member's initialiser is its start value,
// as a fresh run has it. The classes named beside each group reach their fields under the same
// names as static references into the one instance (e.g. TheLevelManager::currentLevel), so
// this file includes none of them.
struct SessionState {
    // The level record (TheLevelManager): written when a level is chosen, read by the play
    // scene, never stored and never cleared, so a retry plays the same level again.
    int currentLevel = 1;
    int _mainGoals_ID = kGoalCoins;
    float targetCoins = 0;
    float targetLikes = 0;
    float targetDishes = 0;
    int _levelCondition_ID = kConditionCountdown;
    float _CountdownTime = 0;  // seconds
    int _targetCustomers = 0;
    float customerWaitTime = 30;  // seconds of patience
    int _subGoals_ID = kSubGoalNone;

    // The boosts ticked on the map for the next level (TheBoostActivator).
    bool isRapidActive = false;
    bool isStereoActive = false;
    bool isRockLightActive = false;
    // The map the boost shop returns to, none yet (TheBoostManager).
    int boostSceneValue = 0;

    // The level in play (TheMainUISystem, TheGameController, TheCustomerController).
    bool isPause = false;
    int sCount = 0;
    bool tempercheck = false;
    int unlockedProductLength = 0;

    // The kitchen's current stations (TheIngredientController, ThePanController): handles,
    // null once their scene is gone.
    engine::ObjRef servePlate;
    engine::ObjRef currentStove;
    engine::ObjRef currentFryer;
    engine::ObjRef hotdogPlate;
    engine::ObjRef sausageStove;
    engine::ObjRef pizzaPan;
    engine::ObjRef currentOven;

    // The rewarded video's outcome, shown and cleared by the main menu (MainMenu).
    int isvideoAd = 0;
    // The item tapped last on an upgrade screen (TheProductUpgrader).
    engine::ObjRef currentProductClicked;

    // The run's advertisement manager and menu music player (AdsManager, TheBackgroundMusic).
    engine::CompRef<AdsManager> Instance;
    engine::CompRef<TheBackgroundMusic> musicInstance;
};

// The one instance.
SessionState& Session();

// Puts every field back to its start value, as a fresh run has them.
void ResetSessionState();

}  // namespace game
