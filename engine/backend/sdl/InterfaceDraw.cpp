#include "engine/backend/sdl/InterfaceDraw.h"

#include <algorithm>
#include <array>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace engine::sdl {

namespace {

// An element sits where its object is, through the main camera, like the rest of the scene;
// its sizes are pixels of an 800-pixel-high screen, scaled with the window.
Vec3 screenPoint(const GameObject& o, const DrawContext& ctx) {
    return ctx.camera.WorldToScreenPoint(o.transform.position());
}

bool drawText(const Component& c, DrawContext& ctx) {
    const auto* t = dynamic_cast<const Text*>(&c);
    if (!t) return false;
    if (t->text.empty()) return true;
    const Vec3 at = screenPoint(t->gameObject(), ctx);
    TextStyle style;
    style.bold = true;
    style.color = t->color;
    style.pixels = std::max(8, static_cast<int>(static_cast<float>(t->fontSize) * ctx.uiScale));
    const bool light = 0.3f * t->color.r + 0.59f * t->color.g + 0.11f * t->color.b > 0.6f;
    style.outline = light ? std::max(1.0f, static_cast<float>(style.pixels) / 14) : 0;
    ctx.text.Draw(t->text, at.x, at.y, style);
    return true;
}

using ElementDrawer = bool (*)(const Component&, DrawContext&);
// Each returns false for a component that is not its kind.
constexpr std::array<ElementDrawer, 1> kElementDrawers{drawText};

}  // namespace

void DrawInterface(const World& world, DrawContext& ctx) {
    for (const GameObject* o : world.objects()) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            if (!c->enabled) continue;
            for (ElementDrawer draw : kElementDrawers)
                if (draw(*c, ctx)) break;
        }
    }
}

}  // namespace engine::sdl
