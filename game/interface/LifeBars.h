#pragma once
#include "engine/core/Component.h"

namespace game {

// A bar drawn with an alpha cut-off: full at `value` 0, empty from 0.5 on.
class lifeBar_01 : public engine::Behaviour<lifeBar_01> {
public:
    float value = 0;

    // The cut-off that `value` gives.
    static float Cutoff(float value);
    void Update() override;
};

// A bar that follows the pointer across the screen: empty at the left edge, full at the right.
class LifeBar : public engine::Behaviour<LifeBar> {
public:
    void Update() override;
};

}  // namespace game
