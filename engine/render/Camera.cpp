/*
 * Finds the tagged camera in use and converts between screen pixels and world points, taking
 * orthographicSize as half the height of the view.
 */
#include "engine/render/Camera.h"

#include "engine/core/World.h"

namespace engine {

Camera* Camera::main(const World& world) {
    // Disabled cameras are passed over; with none left the result is null.
    for (GameObject* o : world.FindGameObjectsWithTag("MainCamera"))
        if (auto* c = o->GetComponent<Camera>(); c && c->enabled) return c;
    return nullptr;
}

// With size 5 on an 800 by 600 screen, pixel (800, 0) lies 6.67 right of the camera and 5 above
// it.
Vec3 Camera::ScreenToWorldPoint(float sx, float sy) const {
    const Screen& s = world().screen;
    const float aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
    const Vec3 c = transform().position();
    return {c.x + (sx / static_cast<float>(s.width) * 2 - 1) * orthographicSize * aspect,
            c.y + (1 - sy / static_cast<float>(s.height) * 2) * orthographicSize, c.z};
}

// Undoes ScreenToWorldPoint for x and y; z becomes the distance from the camera.
Vec3 Camera::WorldToScreenPoint(const Vec3& p) const {
    const Screen& s = world().screen;
    const float aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
    const Vec3 c = transform().position();
    return {((p.x - c.x) / (orthographicSize * aspect) + 1) / 2 * static_cast<float>(s.width),
            (1 - (p.y - c.y) / orthographicSize) / 2 * static_cast<float>(s.height), p.z - c.z};
}

}  // namespace engine
