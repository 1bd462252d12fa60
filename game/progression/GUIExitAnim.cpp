#include "game/progression/GUIExitAnim.h"

#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/progression/MainMenu.h"

namespace game {

void GUIExitAnim::References(engine::RefVisitor& v) { v(mainMenu); }

void GUIExitAnim::Awake() {
    if (MainMenu* menu = world().FindObjectOfType<MainMenu>()) mainMenu = {menu->gameObjectRef(), menu};
}

bool GUIExitAnim::Call(std::string_view method, const engine::Arg&) {
    if (method == "Panel_Out") return Panel_Out(), true;
    return false;
}

void GUIExitAnim::Panel_Out() {
    if (mainMenu) mainMenu->ExitNoEvent();
}

}  // namespace game
