#include "engine/backend/sdl/InterfaceDraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/LookDraw.h"
#include "engine/backend/sdl/ShapeGeometry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::sdl {

namespace {

// An element's rectangle on screen: its RectTransform on the canvas, or, for an element
// without one, a point where its object stands under the main camera.
ScreenRect placeOf(const GameObject& o, const DrawContext& ctx) {
    if (const auto* r = o.GetComponent<RectTransform>()) return r->OnScreen();
    const Vec3 p = ctx.camera->WorldToScreenPoint(o.transform.position());
    return {p.x, p.y, 0, 0};
}

bool light(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.6f; }

bool drawText(const Component& c, DrawContext& ctx) {
    const auto* t = dynamic_cast<const Text*>(&c);
    if (!t) return false;
    if (t->text.empty()) return true;
    const ScreenRect r = placeOf(t->gameObject(), ctx);
    TextStyle style;
    style.bold = true;
    style.color = t->color;
    style.pixels = std::max(8, static_cast<int>(static_cast<float>(t->fontSize) * ctx.uiScale));
    // Lines broken with '\n' stack, the block centred where one line would be.
    std::vector<std::string_view> lines;
    for (std::string_view rest = t->text;;) {
        const auto cut = rest.find('\n');
        lines.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    // a label wider or taller than its rectangle shrinks to fit rather than spill over its neighbours
    float scale = 1;
    if (r.width > 0)
        for (std::string_view line : lines) {
            const SDL_Point size = ctx.text.Measure(line, style);
            if (static_cast<float>(size.x) > r.width) scale = std::min(scale, r.width / static_cast<float>(size.x));
        }
    const auto lineHeight = [&] { return static_cast<float>(ctx.text.Measure("Ag", style).y); };
    if (r.height > 0 && lines.size() > 1 && lineHeight() * static_cast<float>(lines.size()) > r.height)
        scale = std::min(scale, r.height / (lineHeight() * static_cast<float>(lines.size())));
    if (scale < 1) style.pixels = std::max(8, static_cast<int>(static_cast<float>(style.pixels) * scale));
    style.outline = light(t->color) ? std::max(1.0f, static_cast<float>(style.pixels) / 14) : 0;
    const float step = lines.size() > 1 ? lineHeight() : 0;
    float y = r.y - step * static_cast<float>(lines.size() - 1) / 2;
    for (std::string_view line : lines) {
        if (!line.empty()) ctx.text.Draw(line, r.x, y, style);
        y += step;
    }
    return true;
}

// A picture: its sprite's look, or a plain rectangle of its colour without a sprite, filled
// from the left up to its fill amount.
bool drawImage(const Component& c, DrawContext& ctx) {
    const auto* img = dynamic_cast<const Image*>(&c);
    if (!img) return false;
    const ScreenRect r = placeOf(img->gameObject(), ctx);
    const float fill = std::clamp(img->fillAmount, 0.0f, 1.0f);
    const float w = std::round(r.width * fill), h = std::round(r.height);
    if (w < 1 || h < 1 || img->color.a <= 0) return true;
    const Placement at{r.x - r.width / 2 + w / 2, r.y};
    if (img->sprite.empty()) {
        ShapeGeometry plain = BuildShape({.round = 0, .outlined = false}, img->color, w, h);
        ctx.painter.Draw(plain, at);
    } else {
        DrawLook(ctx, img->sprite, img->color, w, h, at);
    }
    return true;
}

// A button shows whether it can be pressed: one that cannot is greyed.
bool drawButton(const Component& c, DrawContext& ctx) {
    const auto* b = dynamic_cast<const Button*>(&c);
    if (!b) return false;
    const GameObject& o = b->gameObject();
    if (o.GetComponent<Image>()) {
        if (!b->interactable) {
            const ScreenRect r = placeOf(o, ctx);
            const ShapeGeometry veil = BuildShape({.color = {0.5f, 0.5f, 0.5f, 0.55f}, .round = 0.5f, .outlined = false},
                                                  Color::white(), std::round(r.width), std::round(r.height));
            ctx.painter.Draw(veil, {r.x, r.y});
        }
        return true;  // the image drew the face
    }
    const ScreenRect r = placeOf(o, ctx);
    if (r.width < 1 || r.height < 1) return true;
    const Color face = b->interactable ? Color{0.98f, 0.64f, 0.22f, 1} : Color{0.72f, 0.70f, 0.68f, 1};
    ctx.painter.Draw(BuildShape({.color = face, .round = 0.5f}, Color::white(), std::round(r.width), std::round(r.height)),
                     {r.x, r.y});
    return true;
}

bool drawSlider(const Component& c, DrawContext& ctx) {
    const auto* s = dynamic_cast<const Slider*>(&c);
    if (!s) return false;
    const ScreenRect r = placeOf(s->gameObject(), ctx);
    if (r.width < 1 || r.height < 1) return true;
    ShapeGeometry bar = BuildTimerBar(s->fillColor, s->normalizedValue(), std::round(r.width), std::round(r.height));
    bar.parts.front().color = s->backgroundColor;
    ctx.painter.Draw(bar, {r.x, r.y});
    return true;
}

using ElementDrawer = bool (*)(const Component&, DrawContext&);
// Each returns false for a component that is not its kind. Pictures come before the labels
// and buttons that sit on them.
constexpr std::array<ElementDrawer, 4> kElementDrawers{drawImage, drawButton, drawSlider, drawText};

// Parents before children, siblings in order: the interface's own stacking.
void drawTree(const GameObject& o, DrawContext& ctx) {
    if (!o.activeInHierarchy()) return;
    for (ElementDrawer draw : kElementDrawers)
        for (const auto& c : o.components())
            if (c->enabled && draw(*c, ctx)) break;
    // a scroll view shows its content through its viewport only
    const auto* scroll = o.GetComponent<ScrollView>();
    const auto* viewport = o.GetComponent<RectTransform>();
    const bool clips = scroll && scroll->enabled && viewport;
    if (clips) {
        const ScreenRect view = viewport->OnScreen();
        ctx.painter.Clip(&view);
    }
    for (const ObjRef& child : o.transform.children())
        if (const GameObject* g = child.get()) drawTree(*g, ctx);
    if (clips) ctx.painter.Clip(nullptr);
}

bool isElement(const GameObject& o) {
    return o.GetComponent<RectTransform>() || o.GetComponent<Text>() || o.GetComponent<Image>() ||
           o.GetComponent<Button>() || o.GetComponent<Slider>();
}

}  // namespace

void DrawInterface(const World& world, DrawContext& ctx) {
    for (const GameObject* o : world.objects()) {
        if (!isElement(*o)) continue;
        // start at the topmost element of each interface tree
        const GameObject* p = o->transform.parent();
        while (p && !isElement(*p)) p = p->transform.parent();
        if (!p) drawTree(*o, ctx);
    }
}

}  // namespace engine::sdl
