/*
 * Narrows a pointer press step by step: the pause check and raycast first, then the hit's tag and
 * name against the asking object's own, so two objects that share both answer the same tap.
 */
#include "game/kitchen/KitchenTap.h"

#include "engine/core/World.h"
#include "engine/physics/Raycast.h"
#include "game/level_play/TheMainUISystem.h"

namespace game {

engine::GameObject* KitchenHit(const engine::World& w, float x, float y) {
    if (TheMainUISystem::isPause) return nullptr;
    return engine::RaycastFromScreen(w, x, y);
}

engine::GameObject* KitchenHitThisFrame(const engine::World& w) {
    // Tested first, so a frame without a new press casts no ray.
    if (!w.input.pointerDown) return nullptr;
    return KitchenHit(w, w.input.pointerX, w.input.pointerY);
}

bool IsKitchenHit(const engine::GameObject* hit, const engine::GameObject& self, std::string_view kindTag) {
    return hit && hit->tag == kindTag && hit->name == self.name;
}

bool KitchenTapped(const engine::GameObject& self, std::string_view kindTag) {
    return IsKitchenHit(KitchenHitThisFrame(self.world()), self, kindTag);
}

}  // namespace game
