/*
 * Turns a look part or a timer bar into flat polygons around the origin, ready to be filled and
 * rimmed. The small point generators in the unnamed namespace make the outlines, Builder pairs
 * each with its tinted colour and rim flag, and BuildShape picks the pieces by shape before it
 * settles the rim's colour and width. BuildTimerBar fills its geometry directly, because its
 * colours take no tint and its parts no rim. Points run counter-clockwise with y up, and concave
 * shapes are split into convex pieces.
 */
#include "engine/backend/sdl/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Color shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Enough segments for a smooth curve at this radius, few for tiny ones.
int segmentsFor(float radius) { return std::clamp(static_cast<int>(radius * 0.6f), 4, 24); }

std::vector<Pt> ellipse(float cx, float cy, float rx, float ry, int n = 0) {
    // The count from segmentsFor covers a quarter turn, hence the factor 4: a radius of 20 gives
    // 48 points.
    if (n == 0) n = std::max(12, segmentsFor(std::max(rx, ry)) * 4);
    std::vector<Pt> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return out;
}

std::vector<Pt> roundedRect(float cx, float cy, float w, float h, float r) {
    // A radius above half the shorter side would make the corner centres cross over, so it is
    // capped there.
    r = std::clamp(r, 0.0f, std::min(w, h) / 2);
    const int n = segmentsFor(r);
    const float hx = w / 2 - r, hy = h / 2 - r;
    // Centres of the corner arcs, in the order the angle sweeps them: corner c covers the quarter
    // turn that starts at c * 90 degrees.
    const Pt corners[4] = {{cx + hx, cy + hy}, {cx - hx, cy + hy}, {cx - hx, cy - hy}, {cx + hx, cy - hy}};
    std::vector<Pt> out;
    auto same = [](const Pt& p, const Pt& q) { return std::abs(p.x - q.x) < 0.01f && std::abs(p.y - q.y) < 0.01f; };
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= n; ++i) {
            const float a = kPi / 2 * (static_cast<float>(c) + static_cast<float>(i) / static_cast<float>(n));
            const Pt p{corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)};
            // a fully round side would repeat its corner's point; a repeated point spikes the rim
            if (out.empty() || !same(out.back(), p)) out.push_back(p);
        }
    // The last arc can end where the first began, as when the right side is fully round, so the
    // closing pair needs the same check.
    if (out.size() > 1 && same(out.front(), out.back())) out.pop_back();
    return out;
}

std::vector<Pt> capsule(float cx, float cy, float w, float h) { return roundedRect(cx, cy, w, h, std::min(w, h) / 2); }

// Flat bottom with small corners, a half ellipse on top.
std::vector<Pt> dome(float cx, float cy, float w, float h) {
    // The half ellipse starts r above the base and rises h - r, so the top still lands at cy + h /
    // 2. The two last points sit r in from the sides and cut the bottom corners off.
    const float base = cy - h / 2, r = std::min(w, h) * 0.12f;
    std::vector<Pt> out;
    const int n = std::max(12, segmentsFor(std::max(w, h)) * 2);
    for (int i = 0; i <= n; ++i) {
        const float a = kPi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({cx + w / 2 * std::cos(a), base + r + (h - r) * std::sin(a)});
    }
    out.push_back({cx - w / 2 + r, base});
    out.push_back({cx + w / 2 - r, base});
    return out;
}

std::vector<Pt> poly(std::initializer_list<Pt> pts) { return pts; }

// Collects a shape's parts. Both methods push to `parts` and `outlined` together, which keeps the
// flag at index i belonging to part i.
struct Builder {
    ShapeGeometry g;
    Color tint;
    void add(std::vector<Pt> outer, const Color& c, bool outlined = true) {
        g.parts.push_back({std::move(outer), {}, Tinted(c, tint)});
        g.outlined.push_back(outlined);
    }
    void ring(std::vector<Pt> outer, std::vector<Pt> inner, const Color& c, bool outlined = true) {
        g.parts.push_back({std::move(outer), std::move(inner), Tinted(c, tint)});
        g.outlined.push_back(outlined);
    }
};

}  // namespace

ShapeGeometry BuildShape(const LookPart& part, const Color& tint, float w, float h) {
    Builder b{{}, tint};
    const Color f = part.color;
    const float m = std::min(w, h);
    const float W = w / 2, H = h / 2;
    switch (part.shape) {
        case Shape::Box: b.add(roundedRect(0, 0, w, h, m * part.round), f); break;
        case Shape::Ellipse: b.add(ellipse(0, 0, W, H), f); break;
        case Shape::Ring: {
            // The clamp keeps both the hole and the band visible. Both ellipses ask for 40 points,
            // since a ring needs inner and outer outlines of equal length.
            const float k = std::clamp(part.hole, 0.05f, 0.95f);
            b.ring(ellipse(0, 0, W, H, 40), ellipse(0, 0, W * k, H * k, 40), f);
            break;
        }
        case Shape::Capsule: b.add(capsule(0, 0, w, h), f); break;
        case Shape::Dome: b.add(dome(0, 0, w, h), f); break;
        case Shape::Cup: b.add(poly({{-W, H}, {-W * 0.72f, -H}, {W * 0.72f, -H}, {W, H}}), f); break;
        case Shape::Bubble:
            b.add(roundedRect(0, h * 0.05f, w, h * 0.9f, m * 0.3f), f);
            b.add(poly({{-W * 0.55f, -H * 0.78f}, {-W * 0.15f, -H * 0.78f}, {-W * 0.7f, -H}}), f);
            break;
        case Shape::Heart:
            // Two overlapping lobes and a kite that reaches down to the point at -H; the kite also
            // covers the gap between the lobes.
            b.add(ellipse(-W * 0.47f, H * 0.3f, W * 0.53f, H * 0.55f), f);
            b.add(ellipse(W * 0.47f, H * 0.3f, W * 0.53f, H * 0.55f), f);
            b.add(poly({{-W * 0.97f, H * 0.1f}, {0, -H}, {W * 0.97f, H * 0.1f}, {0, H * 0.4f}}), f);
            break;
        case Shape::Star:
            // five points as five convex kites around a convex centre
            for (int i = 0; i < 5; ++i) {
                // The first tip points straight up and the rest follow every 72 degrees. Each
                // kite's side points lie 36 degrees either way at 40% of the reach, so
                // neighbouring kites share an edge.
                const float a = kPi / 2 + 2 * kPi * static_cast<float>(i) / 5;
                const float l = a - kPi / 5, r = a + kPi / 5;
                b.add(poly({{0, 0}, {std::cos(l) * W * 0.4f, std::sin(l) * H * 0.4f}, {std::cos(a) * W, std::sin(a) * H},
                            {std::cos(r) * W * 0.4f, std::sin(r) * H * 0.4f}}),
                      f);
            }
            break;
    }
    if (!part.outlined)
        for (std::size_t i = 0; i < b.g.outlined.size(); ++i) b.g.outlined[i] = false;
    // The first part's colour already carries the tint, so the rim darkens with it and keeps its
    // alpha.
    b.g.outline = shade(b.g.parts.empty() ? Tinted(f, tint) : b.g.parts.front().color, 0.62f);
    b.g.outline.a = std::min(1.0f, b.g.outline.a);
    // The rim is 3.5% of the shorter side within limits: 60 pixels give 2.1, 20 give 1.2 and 100
    // give 3. Boxes under 8 pixels get none.
    b.g.outlineWidth = m < 8 || !part.outlined ? 0 : std::clamp(m * 0.035f, 1.2f, 3.0f);
    return b.g;
}

ShapeGeometry BuildTimerBar(const Color& fillColor, float fill, float w, float h) {
    ShapeGeometry g;
    g.parts.push_back({capsule(0, 0, w, h), {}, {0.18f, 0.18f, 0.2f, 0.8f}});
    g.outlined.push_back(false);
    fill = std::clamp(fill, 0.0f, 1.0f);
    // For a 100 x 20 bar the padding is 3.6, leaving 92.8 x 12.8 for the fill.
    const float pad = std::min(w, h) * 0.18f;
    const float iw = w - 2 * pad, ih = h - 2 * pad;
    if (fill > 0 && iw > 0 && ih > 0) {
        if (w >= h) {
            // In that bar, half full is 46.4 wide and centred at -23.2, so its left end stays at
            // -46.4 as it grows. A fill of 0.05 would be 4.64 wide and is raised to 12.8; an empty
            // bar draws no fill at all.
            const float fw = std::max(iw * fill, std::min(iw, ih));  // never thinner than round
            g.parts.push_back({capsule(-iw / 2 + fw / 2, 0, fw, ih), {}, fillColor});
        } else {
            const float fh = std::max(ih * fill, std::min(iw, ih));
            g.parts.push_back({capsule(0, -ih / 2 + fh / 2, iw, fh), {}, fillColor});
        }
        g.outlined.push_back(false);
    }
    return g;
}

}  // namespace engine::sdl
