#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace game {

// Types its own label's text out letter by letter each time it is enabled. Hidden midway, the
// label keeps the letters typed so far, and they are what it types when shown again.
class typewriter : public engine::Behaviour<typewriter> {
public:
    static constexpr double kLetterSeconds = 0.1;

    engine::CompRef<engine::Text> txt;  // its own label, taken when enabled
    std::string story;                  // the text to type

    bool typing() const;
    void OnEnable() override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;

private:
    engine::Routine PlayText();
    engine::RoutineId typing_ = 0;
};

}  // namespace game
