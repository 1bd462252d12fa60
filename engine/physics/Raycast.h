#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box around its object, hit by rays from the camera.
class BoxCollider : public Behaviour<BoxCollider> {
public:
    Vec3 center;
    Vec3 size = Vec3::one();
};

// Casts a ray from the main camera through a screen point (pixels, origin top left) and
// returns the object of the nearest enabled collider of an active object, or null.
GameObject* RaycastFromScreen(const World& world, float sx, float sy);

}  // namespace engine
