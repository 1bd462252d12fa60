#pragma once
#include <cstdint>

namespace engine {

// Frame timing as components read it. A change of timeScale takes effect from the next frame.
struct Time {
    float deltaTime = 0;          // scaled and capped frame time
    float unscaledDeltaTime = 0;  // capped frame time
    double time = 0;              // scaled game time since the run began
    double unscaledTime = 0;
    float timeScale = 1;
    std::uint64_t frameCount = 0;
    float maximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace engine
