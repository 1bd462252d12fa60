#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class TheMainUISystem;
class TheProductUpgrader;

// Receives the end-of-animation events of a closing panel and hands them to the screen's
// controller. In a level it sits on the pause panel; on an upgrade screen on its three
// shared panels, which any item of the screen hides.
class GUIPanelsAnim : public engine::Behaviour<GUIPanelsAnim> {
public:
    engine::CompRef<TheProductUpgrader> productClass;  // any item of an upgrade screen; none in a level
    engine::CompRef<TheMainUISystem> mainUISystem;     // the level's interface; none elsewhere

    void Start() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;

    void UpgradeConfirmPanel_OUT();
    void UpgradeLockPanel_OUT();
    void UpgradeFullPanel_OUT();
    void PausePanel_OUT();
};

}  // namespace game
