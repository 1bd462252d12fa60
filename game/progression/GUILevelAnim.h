#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class TheLevelManager;

// Sits on the map's animated panels and hands the ends of their closing animations to the
// map: `Panel_Out` closes the level panel, `RatePanel_Out` the rating panel.
class GUILevelAnim : public engine::Behaviour<GUILevelAnim> {
public:
    engine::CompRef<TheLevelManager> levelMenu;  // found by type when created

    void Awake() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;

    void Panel_Out();
    void RatePanel_Out();
};

}  // namespace game
