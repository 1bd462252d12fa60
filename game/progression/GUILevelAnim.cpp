#include "game/progression/GUILevelAnim.h"

#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/progression/TheLevelManager.h"

namespace game {

void GUILevelAnim::References(engine::RefVisitor& v) { v(levelMenu); }

void GUILevelAnim::Awake() {
    if (TheLevelManager* map = world().FindObjectOfType<TheLevelManager>())
        levelMenu = engine::CompRef<TheLevelManager>(map->gameObjectRef(), map);
}

bool GUILevelAnim::Call(std::string_view method, const engine::Arg&) {
    if (method == "Panel_Out") return Panel_Out(), true;
    if (method == "RatePanel_Out") return RatePanel_Out(), true;
    return false;
}

void GUILevelAnim::Panel_Out() {
    if (levelMenu) levelMenu->LevelCancelEvent();
}

void GUILevelAnim::RatePanel_Out() {
    if (levelMenu) levelMenu->RateLaterEvent();
}

}  // namespace game
