/*
 * Drives a world without a window: the Queue functions write pointer events straight into the
 * world's Input, and ReportWorld turns the state of the run into JSON. A tap by name is first
 * resolved to a screen point and then takes the same path as a tap by position. Queuing only
 * records the event, so the world has to step before anything can react to it.
 */
#include "engine/backend/headless/Driver.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace engine {

void QueueTapAt(World& world, float x, float y) {
    Input& in = world.input;
    // Both edges fall in one frame and held stays false, so a later move adds no drag.
    in.pointerDown = in.pointerUp = true;
    in.pointerHeld = false;
    in.pointerX = in.pressX = x;
    in.pointerY = in.pressY = y;
}

void QueuePointerDown(World& world, float x, float y) {
    Input& in = world.input;
    in.pointerDown = in.pointerHeld = true;
    in.pointerX = in.pressX = x;
    in.pointerY = in.pressY = y;
}

void QueuePointerMove(World& world, float x, float y) {
    Input& in = world.input;
    if (in.pointerHeld) {
        // Measured from the last position, so this must come before pointerX and pointerY are
        // overwritten: moves from x 10 to 15 to 12 add 5 and then -3.
        in.dragX += x - in.pointerX;
        in.dragY += y - in.pointerY;
    }
    in.pointerX = x;
    in.pointerY = y;
}

void QueuePointerUp(World& world) {
    world.input.pointerHeld = false;
    world.input.pointerUp = true;
}

bool QueueTap(World& world, std::string_view name) {
    const Camera* cam = Camera::main(world);
    for (GameObject* o : world.objects()) {
        if (o->name != name || !o->activeInHierarchy()) continue;
        // An interface element is tapped at the centre of its rectangle on the screen.
        if (const auto* rect = o->GetComponent<RectTransform>(); rect && rect->enabled) {
            const ScreenRect r = rect->OnScreen();
            // The search goes on, as another object of the same name may be in view.
            if (!ShownAt(*o, r.x, r.y)) continue;  // scrolled out of its view
            QueueTapAt(world, r.x, r.y);
            return true;
        }
        const auto* box = o->GetComponent<BoxCollider>();
        // Without a camera only interface elements can be tapped.
        if (!cam || !box || !box->enabled) continue;
        const Vec3 pos = o->transform.position();
        const Vec3 s = o->transform.lossyScale();
        // The collider's centre is an offset that grows with the object: position 2, centre 0.5
        // and scale 2 give 3.
        const Vec3 centre{pos.x + box->center.x * s.x, pos.y + box->center.y * s.y, pos.z};
        const Vec3 screen = cam->WorldToScreenPoint(centre);
        QueueTapAt(world, screen.x, screen.y);
        return true;
    }
    return false;
}

nlohmann::json ReportWorld(const World& world) {
    nlohmann::json r;
    r["scene"] = world.activeSceneName();
    r["time"] = world.time.time;
    r["timeScale"] = world.time.timeScale;
    r["frames"] = world.time.frameCount;
    // loadingScene and quit are written only when they apply, so a reader must accept their
    // absence.
    if (!world.pendingSceneName().empty()) r["loadingScene"] = world.pendingSceneName();
    if (world.quitRequested()) r["quit"] = true;
    auto& prefs = r["prefs"] = nlohmann::json::array();
    for (const auto& [key, value] : world.prefs.entries()) {
        nlohmann::json e{{"key", key}};
        if (const int* i = std::get_if<int>(&value)) e["type"] = "int", e["value"] = *i;
        if (const float* f = std::get_if<float>(&value)) e["type"] = "float", e["value"] = *f;
        if (const std::string* s = std::get_if<std::string>(&value)) e["type"] = "string", e["value"] = *s;
        prefs.push_back(std::move(e));
    }
    r["log"] = world.log.lines();
    auto& objects = r["objects"] = nlohmann::json::array();
    for (const GameObject* o : world.objects()) {
        if (!o->activeInHierarchy()) continue;
        const Vec3 p = o->transform.position();
        nlohmann::json e{{"name", o->name}, {"tag", o->tag}, {"position", {p.x, p.y, p.z}}};
        // Enabled components all write into the same JSON object, so two that assign the same key
        // leave only the later value.
        for (const auto& c : o->components())
            if (c->enabled) c->Report(e);
        objects.push_back(std::move(e));
    }
    return r;
}

}  // namespace engine
