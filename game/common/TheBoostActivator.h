#pragma once

namespace game {

// The boosts chosen on the level map for the next level.
struct TheBoostActivator {
    static inline bool isRapidActive = false;
    static inline bool isStereoActive = false;
    static inline bool isRockLightActive = false;
};

}  // namespace game
