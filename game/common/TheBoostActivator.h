#pragma once

namespace game {

// The boosts chosen on the level map for the next level (defined in SessionState.cpp).
struct TheBoostActivator {
    static bool isRapidActive;
    static bool isStereoActive;
    static bool isRockLightActive;
};

}  // namespace game
