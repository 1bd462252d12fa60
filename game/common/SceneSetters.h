#pragma once
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

// Setters for scene objects the scene may have left out or already destroyed: scene data is
// free to omit an object, so a null reference or pointer does nothing.

// Shows or hides the object.
inline void SetShown(const engine::ObjRef& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
}
inline void SetShown(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Sets a label's text.
inline void SetText(const engine::CompRef<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace game
