#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic camera looking along +z. The main camera is the first active one on an
// object tagged "MainCamera".
class Camera : public Behaviour<Camera> {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.95f, 0.92f, 0.85f, 1};

    static Camera* main(const World& world);
    // Screen pixels (origin top left) to a world point on the camera's z.
    Vec3 ScreenToWorldPoint(float sx, float sy) const;
    // World point to screen pixels (origin top left).
    Vec3 WorldToScreenPoint(const Vec3& p) const;
};

}  // namespace engine
