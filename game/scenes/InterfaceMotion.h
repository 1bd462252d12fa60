#pragma once
#include <string>

#include "engine/ui/AnimatedElement.h"
#include "game/interface/Moves.h"

namespace engine {
class GameObject;
}

// How the screens stage their interface scripts.
namespace game::ui {

// Makes `o` an element that waits off screen for its entrance, moving alone unless told. A pop
// starts from a small size rather than none, as a label drawn at no size would show at full.
ElementRef Arriving(engine::GameObject& o, engine::EntranceSettings entrance);
// Once `o` first shows, calls `method` on it `seconds` later (unscaled), through an animator
// state of its own named `state`.
void CallAfterShowing(engine::GameObject& o, const std::string& state, const std::string& method, float seconds);

}  // namespace game::ui
