#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class TheMainUISystem;

// Receives the end-of-animation events of a closing panel and hands them to the screen's
// controller. In a level it sits on the pause panel.
class GUIPanelsAnim : public engine::Behaviour<GUIPanelsAnim> {
public:
    engine::CompRef<TheMainUISystem> mainUISystem;  // the level's interface; none elsewhere

    void Start() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;

    void PausePanel_OUT();
};

}  // namespace game
