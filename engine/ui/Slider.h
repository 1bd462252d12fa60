#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A bar that shows a value between a minimum and a maximum; the value is kept inside them.
class Slider : public Behaviour<Slider> {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    Color backgroundColor{0.2f, 0.2f, 0.2f, 0.6f};
    Color fillColor{0.3f, 0.8f, 0.3f, 1};

    void SetValue(float v);
    // Sets the maximum and keeps the value inside the new range.
    void SetMaxValue(float v);
    // 0 to 1 along the bar; 0 when the range is empty.
    float normalizedValue() const;
    void Report(nlohmann::json& out) const override;
};

}  // namespace engine
