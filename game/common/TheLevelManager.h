#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

// The level map's controller. Its static fields are the level record: written when a level
// is chosen, read by the play scene. Never stored and never cleared, so a retry plays the
// same level again. The level operations live in progression/TheLevelManager.cpp.
class TheLevelManager : public engine::Behaviour<TheLevelManager> {
public:
    static inline int currentLevel = 1;
    static inline int _mainGoals_ID = 1;        // 1 coins, 2 likes, 3 dishes
    static inline float targetCoins = 0;
    static inline float targetLikes = 0;
    static inline float targetDishes = 0;
    static inline int _levelCondition_ID = 1;   // 1 countdown, 2 fixed customer count
    static inline float _CountdownTime = 0;     // seconds
    static inline int _targetCustomers = 0;
    static inline float customerWaitTime = 30;  // seconds of patience
    static inline int _subGoals_ID = 0;         // 0 none, 1 nothing to the trash, 2 no customer lost, 3 nothing burnt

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
