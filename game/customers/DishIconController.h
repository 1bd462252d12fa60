#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

// A dish icon of a dishes level: pops at the customer, flies to the dish counter, and goes.
class DishIconController : public engine::Behaviour<DishIconController> {
public:
    engine::ObjRef destination;
    bool tempcheck = false;
    bool check2 = false;

    void Update() override;
    void References(engine::RefVisitor& v) override;
};

// The pop of a reward icon: it grows to 2.7 times its size in 1/3 s of game time and shrinks
// back in another 1/3 s; then `popped` is set. A pop whose `started` is already set ends at once.
engine::Routine zoomZoom(engine::World& world, engine::ObjRef obj, bool& started, bool& popped);

// Moves `icon` toward `target` in the screen plane by at most 8 units a second (z = 0).
// True once it stands exactly on the target.
bool FlyIcon(engine::World& world, engine::GameObject& icon, const engine::GameObject& target);

}  // namespace game
