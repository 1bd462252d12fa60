#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

// The level map's controller. Its static fields are the level record: written when a level
// is chosen, read by the play scene. Never stored and never cleared, so a retry plays the
// same level again. The level operations live in TheLevelManager.cpp.
class TheLevelManager : public engine::Behaviour<TheLevelManager> {
public:
    // Defined and reset with the other state that outlives a scene (SessionState.cpp).
    static int currentLevel;
    static int _mainGoals_ID;       // 1 coins, 2 likes, 3 dishes
    static float targetCoins;
    static float targetLikes;
    static float targetDishes;
    static int _levelCondition_ID;  // 1 countdown, 2 fixed customer count
    static float _CountdownTime;    // seconds
    static int _targetCustomers;
    static float customerWaitTime;  // seconds of patience
    static int _subGoals_ID;        // 0 none, 1 nothing to the trash, 2 no customer lost, 3 nothing burnt

    // The map's upgrade hint panel.
    engine::ObjRef tutPanel;

    // Answers the 150 level operations ("Level001", "DLevel001", "PLevel001", ...),
    // "OpenLevelMenu" and "TutorialUpgrade".
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;

    // Shows the level panel for the record just written.
    void OpenLevelMenu();
    // Shows the upgrade hint panel 0.35 s of game time from now.
    void TutorialUpgrade();

private:
    engine::Routine showUpgradeHint();
};

}  // namespace game
