#include "game/progression/GUISettingAnim.h"

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/progression/MainMenu.h"

namespace game {

void GUISettingAnim::References(engine::RefVisitor& v) { v(mainMenu); }

void GUISettingAnim::Awake() {
    if (MainMenu* menu = world().FindObjectOfType<MainMenu>()) mainMenu = {menu->gameObjectRef(), menu};
}

bool GUISettingAnim::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<GUISettingAnim> kMethods[] = {
        {"Panel_Out", &GUISettingAnim::Panel_Out},
        {"AdRemoverPanel_Out", &GUISettingAnim::AdRemoverPanel_Out},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void GUISettingAnim::Panel_Out() {
    if (mainMenu) mainMenu->SettingCancelEvent();
}

void GUISettingAnim::AdRemoverPanel_Out() {
    if (mainMenu) mainMenu->FreeCoinDanceEvent();
}

}  // namespace game
