/*
 * Keeps a bar's value in range through its setters and reports it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

// The inner max keeps the clamp's bounds in order: with a maximum below the minimum, value becomes
// minValue.
void Slider::SetValue(float v) { value = std::clamp(v, minValue, std::max(minValue, maxValue)); }

void Slider::SetMaxValue(float v) {
    maxValue = v;
    SetValue(value);
}

float Slider::normalizedValue() const {
    const float range = maxValue - minValue;
    return range > 0 ? (value - minValue) / range : 0;
}

void Slider::Report(nlohmann::json& out) const {
    out["value"] = value;
    out["maxValue"] = maxValue;
}

}  // namespace engine
