/*
 * Animates reward icons in two stages, a scale pop and then a straight flight, for dish icons here
 * and for the customer's coin or like icon. Update requests the pop every frame and relies on the
 * two flags: the first stops a second pop, the second opens the flight.
 */
#include "game/customers/DishIconController.h"

#include <algorithm>

#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"

namespace game {

namespace {
float ease(float a, float b, float u) {
    // Clamping matters because callers step past 1: the last frame then lands exactly on b instead
    // of overshooting.
    const float v = std::clamp(u, 0.0f, 1.0f);
    return a + (b - a) * (3 * v * v - 2 * v * v * v);
}
}  // namespace

engine::Routine zoomZoom(engine::World& w, engine::ObjRef obj, bool& started, bool& popped) {
    if (started || !obj) co_return;
    started = true;
    const engine::Vec3 s = obj->transform.localScale;
    const engine::Vec3 g = s * 2.7f;
    for (float t = 0; t <= 1;) {
        t += 3 * w.time.deltaTime;
        // The icon can be destroyed while the routine is suspended, so it is checked again after
        // each resume, before its transform is touched.
        if (!obj) co_return;
        engine::Vec3& scale = obj->transform.localScale;
        scale = {ease(s.x, g.x, t), ease(s.y, g.y, t), scale.z};
        co_await engine::NextFrame();
    }
    for (float r = 0; r <= 1;) {
        r += 3 * w.time.deltaTime;
        if (!obj) co_return;
        engine::Vec3& scale = obj->transform.localScale;
        scale = {ease(g.x, s.x, r), ease(g.y, s.y, r), scale.z};
        co_await engine::NextFrame();
    }
    popped = true;
}

bool FlyIcon(engine::World& w, engine::GameObject& icon, const engine::GameObject& target) {
    const engine::Vec3 from = icon.transform.position();
    const engine::Vec3 to = target.transform.position();
    engine::Vec3 next = engine::MoveTowards({from.x, from.y, 0}, {to.x, to.y, 0}, 8 * w.time.deltaTime);
    icon.transform.SetPosition(next);
    return next.x == to.x && next.y == to.y;
}

void DishIconController::References(engine::RefVisitor& v) { v(destination); }

void DishIconController::Update() {
    engine::World& w = world();
    StartRoutine(zoomZoom(w, gameObjectRef(), tempcheck, check2));
    if (!check2) return;
    if (!destination) {
        w.Destroy(&gameObject());  // nowhere to fly: the icon just goes
        return;
    }
    if (FlyIcon(w, gameObject(), *destination)) w.Destroy(&gameObject());
}

}  // namespace game
