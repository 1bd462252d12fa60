#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class MainMenu;

// Sits on the main menu's exit dialog: the end of its closing animation hides the dialog
// through the menu.
class GUIExitAnim : public engine::Behaviour<GUIExitAnim> {
public:
    engine::CompRef<MainMenu> mainMenu;  // found when the receiver is created

    void Awake() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;

    void Panel_Out();
};

}  // namespace game
