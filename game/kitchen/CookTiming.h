#pragma once

namespace game {

// One frame of cooking, burning or pouring progress toward 1. A time of 0 or less (the
// rapid-cook boost stores 0) means done at this step, never an infinite or NaN progress.
inline float AdvanceProgress(float progress, float frameTime, float seconds) {
    if (!(seconds > 0)) return progress < 1 ? 1.0f : progress;
    return progress + frameTime * (1.0f / seconds);
}

}  // namespace game
