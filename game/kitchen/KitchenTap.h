#pragma once
#include <string_view>

namespace engine {
class World;
class GameObject;
}

namespace game {

// The object under a tap at this screen point, or null when the ray hits nothing or the
// level is paused.
engine::GameObject* KitchenHit(const engine::World& world, float x, float y);

// The object this frame's new tap hits, or null: the pointer did not go down this frame,
// the ray hits nothing, or the level is paused.
engine::GameObject* KitchenHitThisFrame(const engine::World& world);

// True when `hit` is `self` as the kitchen tells objects apart: by kind tag and name.
bool IsKitchenHit(const engine::GameObject* hit, const engine::GameObject& self, std::string_view kindTag);

// The kitchen tap test every kitchen object shares: this frame's tap hits an object tagged
// `kindTag` whose name is this object's own name.
bool KitchenTapped(const engine::GameObject& self, std::string_view kindTag);

}  // namespace game
