/*
 * Wraps moving, showing and hiding so that scripts can pass empty references or out-of-range
 * indexes without checking. The list lookups return an empty reference past the end, which the
 * other helpers then ignore.
 */
#include "game/interface/Moves.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"

namespace game {

void MoveIn(const ElementRef& e, engine::MoveScope how) {
    if (e) e->MoveIn(how);
}

void MoveOut(const ElementRef& e, engine::MoveScope how) {
    if (e) e->MoveOut(how);
}

ElementRef ElementAt(const std::vector<ElementRef>& list, std::size_t i) {
    return i < list.size() ? list[i] : ElementRef{};
}

void Show(const engine::ObjRef& o) {
    engine::GameObject* g = o.get();
    if (!g) return;
    // Activation comes first, so the effect is told to play on an object already switched on.
    g->SetActive(true);
    if (auto* effect = g->GetComponent<engine::ParticleSystem>()) effect->Play();
}

void Hide(const engine::ObjRef& o) {
    if (engine::GameObject* g = o.get()) g->SetActive(false);
}

engine::ObjRef ObjectAt(const std::vector<engine::ObjRef>& list, std::size_t i) {
    return i < list.size() ? list[i] : engine::ObjRef{};
}

}  // namespace game
