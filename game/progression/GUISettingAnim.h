#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class MainMenu;

// Sits on the main menu's settings panel and free-coin offer: the end of the panel's
// closing animation hides it, the end of the offer's animations starts its idle dance.
class GUISettingAnim : public engine::Behaviour<GUISettingAnim> {
public:
    engine::CompRef<MainMenu> mainMenu;  // found when the receiver is created

    void Awake() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;

    void Panel_Out();
    void AdRemoverPanel_Out();
};

}  // namespace game
