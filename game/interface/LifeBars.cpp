/*
 * Drives two bars by writing the "_Cutoff" value of their own material on every update, one from a
 * stored value and one from the pointer. An object with neither renderer is left alone.
 */
#include "game/interface/LifeBars.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Renderers.h"

namespace game {

namespace {

// The material of the object's own renderer, a mesh's or a sprite's.
engine::Material* ownMaterial(const engine::GameObject& o) {
    // A mesh renderer wins when the object has both kinds.
    if (auto* mesh = o.GetComponent<engine::MeshRenderer>()) return &mesh->material;
    if (auto* sprite = o.GetComponent<engine::SpriteRenderer>()) return &sprite->material;
    return nullptr;
}

}  // namespace

// For example, 0 gives 1, 0.25 gives 0.5, and 0.5 or more gives 0.
float lifeBar_01::Cutoff(float v) { return std::clamp(1 - 2 * v, 0.0f, 1.0f); }

void lifeBar_01::Update() {
    if (engine::Material* m = ownMaterial(gameObject())) m->SetFloat("_Cutoff", Cutoff(value));
}

void LifeBar::Update() {
    engine::Material* m = ownMaterial(gameObject());
    if (!m) return;
    const engine::World& w = world();
    const float width = static_cast<float>(w.screen.width);
    // The width test avoids dividing by zero; a pointer at 480 on a 1920 wide screen gives 0.25.
    m->SetFloat("_Cutoff", width > 0 ? std::clamp(w.input.pointerX / width, 0.0f, 1.0f) : 0.0f);
}

}  // namespace game
