#include "game/progression/GUIExitAnim.h"

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/progression/MainMenu.h"

namespace game {

void GUIExitAnim::References(engine::RefVisitor& v) { v(mainMenu); }

void GUIExitAnim::Awake() {
    if (MainMenu* menu = world().FindObjectOfType<MainMenu>()) mainMenu = {menu->gameObjectRef(), menu};
}

bool GUIExitAnim::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<GUIExitAnim> kMethods[] = {
        {"Panel_Out", &GUIExitAnim::Panel_Out},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void GUIExitAnim::Panel_Out() {
    if (mainMenu) mainMenu->ExitNoEvent();
}

}  // namespace game
