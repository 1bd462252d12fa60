#pragma once
#include "engine/core/Component.h"

namespace engine {

class World;

// Hands the frame's pointer-down to the interface before anything else runs its per-frame
// step: the topmost active element under the pointer that catches it (a button, or an image
// marked as a raycast target) takes it, a button is pressed, and the pointer-down is
// consumed so the scene below does not also act on it.
class EventSystem : public Behaviour<EventSystem> {
public:
    EventSystem() { updateSlot = -1000; }
    void Update() override;
};

// The pointer handling itself: true when an element took the pointer-down.
bool DispatchPointer(World& world);

}  // namespace engine
