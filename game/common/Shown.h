#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// Shows or hides an object the scene may have left out or already destroyed: scene data is
// free to omit an object, so a null reference or pointer does nothing.
inline void SetShown(const engine::ObjRef& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
}
inline void SetShown(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace game
