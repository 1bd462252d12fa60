/*
 * Plays one of two entrances for an objective panel, chosen by AnimationCount when it is enabled.
 * Each entrance is a routine with real-time waits, and the second also changes entrance directions
 * and swaps the descriptions as it goes. OnCrossClick hides the panel.
 */
#include "game/interface/ObjectiveAnimationHandler.h"

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"

namespace game {

using engine::MoveScope;

void ObjectiveAnimationHandler::References(engine::RefVisitor& v) {
    v(text), v(desc), v(bg), v(obj_panel);
}

bool ObjectiveAnimationHandler::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<ObjectiveAnimationHandler> kMethods[] = {
        {"OnCrossClick", &ObjectiveAnimationHandler::OnCrossClick},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void ObjectiveAnimationHandler::OnEnable() {
    if (AnimationCount == 1) StartRoutine(FirstEntrance());
    if (AnimationCount == 2) StartRoutine(SecondEntrance());
}

// The background moves at 0.1 seconds, the first text at 0.6 and the second at 1.6.
engine::Routine ObjectiveAnimationHandler::FirstEntrance() {
    co_await engine::WaitRealtime(0.1);
    MoveIn(bg, MoveScope::Alone);
    co_await engine::WaitRealtime(0.5);
    MoveIn(ElementAt(text, 0), MoveScope::Alone);
    co_await engine::WaitRealtime(1.0);
    MoveIn(ElementAt(text, 1), MoveScope::Alone);
}

engine::Routine ObjectiveAnimationHandler::SecondEntrance() {
    // Done before the first wait, so the old description is gone before anything moves.
    Hide(ObjectAt(desc, 0));
    // A direction has to be set before the MoveIn that uses it, and it stays on the element
    // afterwards.
    if (bg) bg->entrance.direction = engine::MoveFrom::Top;
    co_await engine::WaitRealtime(0.5);
    MoveIn(bg, MoveScope::Alone);
    const ElementRef first = ElementAt(text, 0);
    if (first) first->entrance.direction = engine::MoveFrom::Right;
    co_await engine::WaitRealtime(0.5);
    MoveIn(first, MoveScope::Alone);
    co_await engine::WaitRealtime(0.3);
    // Falls at 0.5 + 0.5 + 0.3 = 1.3 seconds, together with the second text.
    Show(ObjectAt(desc, 1));
    MoveIn(ElementAt(text, 1), MoveScope::Alone);
}

void ObjectiveAnimationHandler::OnCrossClick() { Hide(obj_panel); }

}  // namespace game
