#include "game/progression/GUILevelAnim.h"

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/progression/TheLevelManager.h"

namespace game {

void GUILevelAnim::References(engine::RefVisitor& v) { v(levelMenu); }

void GUILevelAnim::Awake() {
    if (TheLevelManager* map = world().FindObjectOfType<TheLevelManager>())
        levelMenu = engine::CompRef<TheLevelManager>(map->gameObjectRef(), map);
}

bool GUILevelAnim::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<GUILevelAnim> kMethods[] = {
        {"Panel_Out", &GUILevelAnim::Panel_Out},
        {"RatePanel_Out", &GUILevelAnim::RatePanel_Out},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void GUILevelAnim::Panel_Out() {
    if (levelMenu) levelMenu->LevelCancelEvent();
}

void GUILevelAnim::RatePanel_Out() {
    if (levelMenu) levelMenu->RateLaterEvent();
}

}  // namespace game
