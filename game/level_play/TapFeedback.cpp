/*
 * Animates what the player taps: a short swell of the object, or a grey flash of its material. The
 * three swelling routines share one coroutine and differ in the axes they scale and in the guard
 * flag that drops a second pulse while one runs. The flash has no guard, so flashes may overlap.
 */
#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "game/level_play/TheGameController.h"

namespace game {

namespace {

// Eases from one value to the other with 3p² - 2p³; p = 0.25 gives 0.156 of the way. The clamp
// matters because callers step p past 1, and at 1 the result is exactly the end value.
float smoothStep(float from, float to, float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    const float s = 3 * p * p - 2 * p * p * p;
    return to * s + from * (1 - s);
}

enum class Axes { XY, XZ };

// Swells the object to 1.1 times its size and back, on game time. A target destroyed
// mid-pulse (served or thrown away) ends the pulse and frees its guard.
engine::Routine pulse(engine::World& w, engine::ObjRef target, bool& guard, Axes axes) {
    if (guard || !target) co_return;
    guard = true;
    const engine::Vec3 start = target->transform.localScale;
    const engine::Vec3 dest = start * 1.1f;
    const bool xz = axes == Axes::XZ;
    auto apply = [&](float a, float b, float ca, float cb, float p) {
        engine::Vec3& s = target->transform.localScale;
        s.x = smoothStep(a, b, p);
        (xz ? s.z : s.y) = smoothStep(ca, cb, p);
    };
    auto finish = [&] {
        if (xz && target) target->transform.localScale = start;
        guard = false;
    };
    const float s2 = xz ? start.z : start.y, d2 = xz ? dest.z : dest.y;

    // At 5 per second of game time each half takes about 0.2 s. While deltaTime is 0 the pulse
    // stands still and keeps its guard.
    float t = 0;
    while (t <= 1) {
        t += 5 * w.time.deltaTime;
        apply(start.x, dest.x, s2, d2, t);
        co_await engine::NextFrame();
        if (!target) co_return finish();
    }
    // The swell ends exactly on dest.x, so a smaller value means something else has rescaled the
    // object; the shrink is then skipped.
    if (target->transform.localScale.x < dest.x) co_return finish();
    float r = 0;
    while (r <= 1) {
        r += 5 * w.time.deltaTime;
        apply(dest.x, start.x, d2, s2, r);
        co_await engine::NextFrame();
        if (!target) co_return finish();
    }
    finish();
}

// Tries the sprite first, then the mesh; with neither, or with the target gone, nothing happens.
void setMaterialColor(const engine::ObjRef& target, const engine::Color& c) {
    if (!target) return;
    if (auto* s = target->GetComponent<engine::SpriteRenderer>())
        s->material.SetColor("_Color", c);
    else if (auto* m = target->GetComponent<engine::MeshRenderer>())
        m->material.SetColor("_Color", c);
}

}  // namespace

engine::Routine TheGameController::animateProduct(engine::ObjRef target) {
    return pulse(world(), target, tempCheck, Axes::XZ);
}

engine::Routine TheGameController::animateIngredient(engine::ObjRef target) {
    return pulse(world(), target, tempcheck, Axes::XY);
}

engine::Routine TheGameController::animatePan(engine::ObjRef target) {
    return pulse(world(), target, tempercheck, Axes::XY);
}

// Holds grey, then white, for about 0.14 s of game time each. It ends on white, whatever colour
// the material had before.
engine::Routine TheGameController::animateIngredientColor(engine::ObjRef target) {
    engine::World& w = world();
    const engine::Color grey{0.7f, 0.7f, 0.7f, 1}, white{1, 1, 1, 1};
    float t = 0, r = 0;
    while (t <= 1) {
        t += 7 * w.time.deltaTime;
        setMaterialColor(target, grey);
        co_await engine::NextFrame();
    }
    while (r <= 1) {
        r += 7 * w.time.deltaTime;
        setMaterialColor(target, white);
        co_await engine::NextFrame();
    }
    setMaterialColor(target, white);
}

}  // namespace game
