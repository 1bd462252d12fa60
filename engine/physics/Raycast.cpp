/*
 * Finds the object under a screen point. The main camera turns the point into world x and y, each
 * enabled box of each active object is tested against them, and the box whose front face has the
 * smallest z wins. Object rotation plays no part in the test.
 */
#include "engine/physics/Raycast.h"

#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {

GameObject* RaycastFromScreen(const World& world, float sx, float sy) {
    const Camera* cam = Camera::main(world);
    if (!cam) return nullptr;
    const Vec3 p = cam->ScreenToWorldPoint(sx, sy);
    GameObject* best = nullptr;
    float bestZ = std::numeric_limits<float>::infinity();
    for (GameObject* o : world.objects()) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& comp : o->components()) {
            const auto* box = dynamic_cast<const BoxCollider*>(comp.get());
            if (!box || !box->enabled) continue;
            const Vec3 pos = o->transform.position();
            const Vec3 s = o->transform.lossyScale();
            const Vec3 c{pos.x + box->center.x * s.x, pos.y + box->center.y * s.y, pos.z + box->center.z * s.z};
            // fabs keeps the half sizes positive when a scale mirrors the object: size 2 at scale
            // -3 gives 3.
            const float hx = std::fabs(box->size.x * s.x) / 2, hy = std::fabs(box->size.y * s.y) / 2;
            const float front = c.z - std::fabs(box->size.z * s.z) / 2;
            if (std::fabs(p.x - c.x) > hx || std::fabs(p.y - c.y) > hy) continue;
            if (front < cam->transform().position().z) continue;  // behind the camera
            // Strictly less, so of two equal fronts the first visited stays.
            if (front < bestZ) {
                bestZ = front;
                best = o;
            }
        }
    }
    return best;
}

}  // namespace engine
