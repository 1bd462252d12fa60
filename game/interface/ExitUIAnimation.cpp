/*
 * Runs the exit dialog's staged slide as a single routine whose id is kept in sequence_. Both
 * callExitUi and Reset stop that routine first, so at most one slide is driving the elements.
 * Reset then sends out everything the slide brings in, with no waits.
 */
#include "game/interface/ExitUIAnimation.h"

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"

namespace game {

using engine::MoveScope;

void ExitUIAnimation::References(engine::RefVisitor& v) {
    v(buttons);
    v(bg), v(topgames), v(title), v(image);
}

bool ExitUIAnimation::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<ExitUIAnimation> kMethods[] = {
        {"callExitUi", &ExitUIAnimation::callExitUi},
        {"Reset", &ExitUIAnimation::Reset},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void ExitUIAnimation::callExitUi() {
    StopRoutine(sequence_);  // a second call starts the slide over rather than running two
    sequence_ = StartRoutine(ExitUiSequence());
}

// The waits add up: the background moves at 0.2 seconds, the title at 0.4, the picture and other
// games at 0.5, and the buttons at 0.63.
engine::Routine ExitUIAnimation::ExitUiSequence() {
    co_await engine::WaitRealtime(0.2);
    MoveIn(bg, MoveScope::WithChildren);
    co_await engine::WaitRealtime(0.2);
    MoveIn(title, MoveScope::Alone);
    co_await engine::WaitRealtime(0.1);
    MoveIn(image, MoveScope::WithChildren);
    MoveIn(topgames, MoveScope::WithChildren);
    co_await engine::WaitRealtime(0.13);
    MoveIn(ElementAt(buttons, 0), MoveScope::Alone);
    MoveIn(ElementAt(buttons, 1), MoveScope::Alone);
}

void ExitUIAnimation::Reset() {
    // Left running, the slide would bring the rest back in over a closed dialog.
    StopRoutine(sequence_);
    // Every element is sent out, even those the stopped slide had not reached yet. The scopes
    // match the ones used on the way in, so an element added to the slide needs its counterpart
    // here.
    MoveOut(bg, MoveScope::WithChildren);
    MoveOut(title, MoveScope::Alone);
    MoveOut(image, MoveScope::WithChildren);
    MoveOut(topgames, MoveScope::WithChildren);
    MoveOut(ElementAt(buttons, 0), MoveScope::Alone);
    MoveOut(ElementAt(buttons, 1), MoveScope::Alone);
}

}  // namespace game
