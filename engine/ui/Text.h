#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An interface text label.
class Text : public Behaviour<Text> {
public:
    std::string text;
    Color color;
    int fontSize = 24;
    void Report(nlohmann::json& out) const override;
};

}  // namespace engine
