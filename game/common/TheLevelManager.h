#pragma once

namespace game {

// The level record: written when a level is chosen, read by the play scene. Never stored
// and never cleared, so a retry plays the same level again.
struct TheLevelManager {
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
};

}  // namespace game
