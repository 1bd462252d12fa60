/*
 * Turns named events into calls on the controller behind a closing panel. Start fills whichever
 * controller links are still empty, Call matches the event name to a handler, and each handler
 * forwards only when its link is set. A scene with just one of the two controllers therefore
 * works, and events meant for the other do nothing.
 */
#include "game/level_play/GUIPanelsAnim.h"

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/level_play/TheMainUISystem.h"
#include "game/progression/TheProductUpgrader.h"

namespace game {

namespace {
// Keeps a link that is already set and searches only for an empty one; if nothing is found, the
// link stays empty.
template <class T>
void findOnce(engine::World& w, engine::CompRef<T>& ref) {
    if (ref) return;
    if (T* c = w.FindObjectOfType<T>()) ref = engine::CompRef<T>(c->gameObjectRef(), c);
}
}  // namespace

void GUIPanelsAnim::References(engine::RefVisitor& v) { v(productClass), v(mainUISystem); }

void GUIPanelsAnim::Start() {
    findOnce(world(), productClass);
    findOnce(world(), mainUISystem);
}

bool GUIPanelsAnim::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<GUIPanelsAnim> kMethods[] = {
        {"UpgradeConfirmPanel_OUT", &GUIPanelsAnim::UpgradeConfirmPanel_OUT},
        {"UpgradeLockPanel_OUT", &GUIPanelsAnim::UpgradeLockPanel_OUT},
        {"UpgradeFullPanel_OUT", &GUIPanelsAnim::UpgradeFullPanel_OUT},
        {"PausePanel_OUT", &GUIPanelsAnim::PausePanel_OUT},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void GUIPanelsAnim::UpgradeConfirmPanel_OUT() {
    if (productClass) productClass->ConfrimPanel_Event();
}
void GUIPanelsAnim::UpgradeLockPanel_OUT() {
    if (productClass) productClass->LockPanel_Event();
}
void GUIPanelsAnim::UpgradeFullPanel_OUT() {
    if (productClass) productClass->FullPanel_Event();
}
// ResumeButton leaves time stopped while the closing animation plays; PausePanel_Event sets it
// running again unless the level is over or the continue offer is up.
void GUIPanelsAnim::PausePanel_OUT() {
    if (mainUISystem) mainUISystem->PausePanel_Event();
}

}  // namespace game
