#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/AnimatedElement.h"

namespace game {

// An animated interface element a script moves, as scenes fill it in. The scripts wait on
// unscaled time, as the elements move: the interface goes on while the game is frozen.
using ElementRef = engine::CompRef<engine::AnimatedElement>;

// Scene data may leave an element or an object out: the step that names it then does nothing.
void MoveIn(const ElementRef& e, engine::MoveScope how);
void MoveOut(const ElementRef& e, engine::MoveScope how);
// The i-th element of a list, or none.
ElementRef ElementAt(const std::vector<ElementRef>& list, std::size_t i);
// Shows an object; a particle effect on it starts playing.
void Show(const engine::ObjRef& o);
void Hide(const engine::ObjRef& o);
engine::ObjRef ObjectAt(const std::vector<engine::ObjRef>& list, std::size_t i);

}  // namespace game
