/*
 * Stages a won panel's entrance from a routine started on each enable, using real-time waits
 * between the steps. Disabling switches off the Animator on LvlPanel if there is one, and
 * OnCrossClick hides that same panel. List entries are fetched through ElementAt and ObjectAt, so
 * a short list skips steps instead of reading past its end.
 */
#include "game/interface/LevelCompleteUIAnimation.h"

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/render/Animation.h"

namespace game {

using engine::MoveScope;

void LevelCompleteUIAnimation::References(engine::RefVisitor& v) {
    v(LevelCompletePanel), v(title), v(Lvltitle), v(LvlPanel);
    v(btns), v(lines), v(particles);
}

bool LevelCompleteUIAnimation::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<LevelCompleteUIAnimation> kMethods[] = {
        {"OnCrossClick", &LevelCompleteUIAnimation::OnCrossClick},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void LevelCompleteUIAnimation::OnEnable() { StartRoutine(Entrance()); }

engine::Routine LevelCompleteUIAnimation::Entrance() {
    co_await engine::WaitRealtime(0.2);
    // Tested after the wait, so a value set within 0.2 seconds of enabling still counts.
    if (animation_value != 1) co_return;
    MoveIn(LevelCompletePanel, MoveScope::Alone);
    MoveIn(ElementAt(lines, 0), MoveScope::Alone);
    MoveIn(ElementAt(lines, 1), MoveScope::Alone);
    co_await engine::WaitRealtime(0.1);
    Show(Lvltitle);
    MoveIn(title, MoveScope::Alone);
    co_await engine::WaitRealtime(0.1);
    for (std::size_t i = 0; i < 4; ++i) MoveIn(ElementAt(btns, i), MoveScope::Alone);
    // The buttons move at 0.2 + 0.1 + 0.1 = 0.4 seconds, so the first burst shows at 1.9 and the
    // second at 2.01.
    co_await engine::WaitRealtime(1.5);
    Show(ObjectAt(particles, 0));
    co_await engine::WaitRealtime(0.11);
    Show(ObjectAt(particles, 1));
}

void LevelCompleteUIAnimation::OnDisable() {
    if (engine::GameObject* panel = LvlPanel.get())
        if (auto* opening = panel->GetComponent<engine::Animator>()) opening->SetEnabled(false);
}

void LevelCompleteUIAnimation::OnCrossClick() { Hide(LvlPanel); }

}  // namespace game
