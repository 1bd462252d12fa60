/*
 * Plays an achievement panel's entrance as a timed routine started on enable. For anim_value 2,
 * OnEnable rewrites the entrance settings of both elements before Entrance starts, so they are in
 * place when the first move comes. Entrance then moves the elements in and shows the effect,
 * pausing in real time, and OnCrossClick hides the panel.
 */
#include "game/interface/AchievmentsHandlerAnimation.h"

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"

namespace game {

using engine::MoveScope;

void AchievmentsHandlerAnimation::References(engine::RefVisitor& v) { v(bg), v(gift), v(effect), v(ach_Panel); }

bool AchievmentsHandlerAnimation::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<AchievmentsHandlerAnimation> kMethods[] = {
        {"OnCrossClick", &AchievmentsHandlerAnimation::OnCrossClick},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void AchievmentsHandlerAnimation::OnEnable() {
    if (anim_value == 2) {
        // The second entrance pops the background up where it stands and drops the gift on it.
        if (bg) {
            bg->entrance.direction = engine::MoveFrom::None;
            bg->entrance.scale = 0.2f;
            bg->entrance.easing = engine::Easing::Back;
        }
        if (gift) {
            gift->entrance.direction = engine::MoveFrom::Top;
            gift->entrance.scale = 0.5f;
            gift->entrance.easing = engine::Easing::Back;
        }
    }
    if (anim_value == 1 || anim_value == 2) StartRoutine(Entrance());
}

engine::Routine AchievmentsHandlerAnimation::Entrance() {
    // Read once before the first wait, so a later change of anim_value cannot mix the two timings.
    // The effect shows after 0.4 + 0.1 + 2.0 = 2.5 seconds for 1, and after 0.4 + 0.3 + 0.5 = 1.2
    // seconds for 2.
    const bool first = anim_value == 1;
    co_await engine::WaitRealtime(0.4);
    MoveIn(bg, MoveScope::Alone);
    co_await engine::WaitRealtime(first ? 0.1 : 0.3);
    MoveIn(gift, MoveScope::Alone);
    co_await engine::WaitRealtime(first ? 2.0 : 0.5);
    Show(effect);
}

void AchievmentsHandlerAnimation::OnCrossClick() { Hide(ach_Panel); }

}  // namespace game
