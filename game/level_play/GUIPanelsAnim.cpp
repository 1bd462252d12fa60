#include "game/level_play/GUIPanelsAnim.h"

#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/level_play/TheMainUISystem.h"

namespace game {

void GUIPanelsAnim::References(engine::RefVisitor& v) { v(mainUISystem); }

void GUIPanelsAnim::Start() {
    if (mainUISystem) return;
    if (TheMainUISystem* ui = world().FindObjectOfType<TheMainUISystem>())
        mainUISystem = engine::CompRef<TheMainUISystem>(ui->gameObjectRef(), ui);
}

bool GUIPanelsAnim::Call(std::string_view method, const engine::Arg&) {
    if (method == "PausePanel_OUT") return PausePanel_OUT(), true;
    return false;
}

void GUIPanelsAnim::PausePanel_OUT() {
    if (mainUISystem) mainUISystem->PausePanel_Event();
}

}  // namespace game
