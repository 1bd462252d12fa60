/*
 * Adds to an existing interface object the entrance or the delayed call that a screen's script
 * needs, through engine components.
 */
#include "game/scenes/InterfaceMotion.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"

namespace game::ui {

ElementRef Arriving(engine::GameObject& o, engine::EntranceSettings entrance) {
    auto& a = o.AddComponent<engine::AnimatedElement>();
    a.entrance = entrance;
    a.scope = engine::MoveScope::Alone;
    return o.GetComponentRef<engine::AnimatedElement>();
}

void CallAfterShowing(engine::GameObject& o, const std::string& state, const std::string& method, float seconds) {
    auto& anim = o.AddComponent<engine::Animator>();
    anim.unscaledTime = true;
    // The event sits at the very end of the state, which starts by itself as the default one.
    anim.states.push_back({state, seconds, "", {{seconds, method, {}}}});
    anim.defaultState = state;
}

}  // namespace game::ui
