#pragma once
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Look.h"
#include "engine/render/Renderers.h"
#include "engine/ui/RectTransform.h"
#include "game/art/GameArt.h"

// Where things are drawn, in the pixels of the world's screen, so world objects (bubbles,
// the tutorial panel) and interface elements (the top bar) can be compared. Rectangles here
// are by their edges, y downward.
struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    bool inside(const Box& o) const { return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom; }
    Box joined(const Box& o) const {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    float width() const { return right - left; }
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.left << ", " << b.top << " .. " << b.right << ", " << b.bottom << "]";
}

inline Box BoxOf(const engine::ScreenRect& r) {
    return {r.x - r.width / 2, r.y - r.height / 2, r.x + r.width / 2, r.y + r.height / 2};
}

// An interface element's rectangle on the screen.
inline Box OnScreen(const engine::GameObject& o) { return BoxOf(o.GetComponent<engine::RectTransform>()->OnScreen()); }

// The area a sprite's or mesh's look covers on the screen: the union of its parts, which may
// reach past the renderer's own box (a bubble's tail does).
inline Box DrawnOnScreen(const engine::World& w, const engine::GameObject& o, const std::string& look,
                         float imageSize = 1) {
    static const engine::LookBook looks = game::GameLooks();
    const engine::Camera& cam = *engine::Camera::main(w);
    const float ppu = static_cast<float>(w.screen.height) / (2 * cam.orthographicSize);
    const engine::Vec3 at = cam.WorldToScreenPoint(o.transform.position());
    const engine::Vec3 s = o.transform.lossyScale();
    const float bw = std::abs(s.x) * ppu * imageSize, bh = std::abs(s.y) * ppu * imageSize;
    Box out{at.x - bw / 2, at.y - bh / 2, at.x + bw / 2, at.y + bh / 2};
    const auto found = looks.find(look);
    if (found == looks.end() || found->second.parts.empty()) return out;
    bool first = true;
    for (const engine::LookPart& p : found->second.parts) {
        float pw = p.w * bw, ph = p.h * bh;
        if (!p.icon.empty()) pw = ph = std::min(pw, ph);  // an icon is drawn square, as large as fits
        const float cx = at.x + p.x * bw, cy = at.y - p.y * bh;
        const Box part{cx - pw / 2, cy - ph / 2, cx + pw / 2, cy + ph / 2};
        out = first ? part : out.joined(part);
        first = false;
    }
    return out;
}

// The same for whatever renderer the object carries.
inline Box DrawnOnScreen(const engine::World& w, const engine::GameObject& o) {
    if (const auto* s = o.GetComponent<engine::SpriteRenderer>()) return DrawnOnScreen(w, o, s->sprite, s->imageSize);
    if (const auto* m = o.GetComponent<engine::MeshRenderer>())
        return DrawnOnScreen(w, o, m->mesh.empty() ? m->material.name : m->mesh);
    return DrawnOnScreen(w, o, "");
}
