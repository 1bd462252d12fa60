#include "engine/backend/sdl/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Color shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
Color lighten(const Color& c, float f) {
    return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a};
}

// Enough segments for a smooth curve at this radius, few for tiny ones.
int segmentsFor(float radius) { return std::clamp(static_cast<int>(radius * 0.6f), 4, 24); }

std::vector<Pt> ellipse(float cx, float cy, float rx, float ry, int n = 0) {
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
    r = std::clamp(r, 0.0f, std::min(w, h) / 2);
    const int n = segmentsFor(r);
    const float hx = w / 2 - r, hy = h / 2 - r;
    const Pt corners[4] = {{cx + hx, cy + hy}, {cx - hx, cy + hy}, {cx - hx, cy - hy}, {cx + hx, cy - hy}};
    std::vector<Pt> out;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= n; ++i) {
            const float a = kPi / 2 * (static_cast<float>(c) + static_cast<float>(i) / static_cast<float>(n));
            out.push_back({corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)});
        }
    return out;
}

std::vector<Pt> capsule(float cx, float cy, float w, float h) { return roundedRect(cx, cy, w, h, std::min(w, h) / 2); }

// Flat bottom with small corners, a half ellipse on top.
std::vector<Pt> dome(float cx, float cy, float w, float h) {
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

ShapeGeometry BuildShape(const ShapeStyle& style, const Color& tint, float w, float h) {
    Builder b{{}, tint};
    const Color f = style.fill, a = style.accent;
    const float m = std::min(w, h);
    const float W = w / 2, H = h / 2;
    switch (style.kind) {
        case ShapeKind::Box: b.add(roundedRect(0, 0, w, h, m * 0.2f), f); break;
        case ShapeKind::Ellipse: b.add(ellipse(0, 0, W, H), f); break;
        case ShapeKind::Ring: b.ring(ellipse(0, 0, W, H, 32), ellipse(0, 0, W * 0.45f, H * 0.45f, 32), f); break;
        case ShapeKind::Capsule:
            b.add(capsule(0, 0, w, h), f);
            if (a != f) b.add(capsule(0, 0, w * 0.9f, h * 0.55f), a);  // the sausage in its bun
            break;
        case ShapeKind::Dome: b.add(dome(0, 0, w, h), f); break;
        case ShapeKind::Stack:
            b.add(roundedRect(0, -h * 0.36f, w * 0.9f, h * 0.24f, m * 0.1f), f);
            b.add(capsule(0, -h * 0.14f, w, h * 0.22f), a);
            b.add(capsule(0, h * 0.0f, w * 1.02f, h * 0.1f), {0.45f, 0.74f, 0.33f, 1});
            b.add(dome(0, h * 0.26f, w * 0.94f, h * 0.48f), f);
            for (const float x : {-0.22f, 0.0f, 0.2f})
                b.add(ellipse(x * w, h * (x == 0.0f ? 0.38f : 0.3f), m * 0.04f, m * 0.025f, 8), {1, 0.96f, 0.85f, 1},
                      false);
            break;
        case ShapeKind::Pizza: {
            b.add(ellipse(0, 0, W, H), f);
            b.add(ellipse(0, 0, W * 0.86f, H * 0.86f), a, false);
            b.add(ellipse(0, 0, W * 0.76f, H * 0.76f), {1.0f, 0.85f, 0.40f, 1}, false);
            for (int i = 0; i < 5; ++i) {
                const float ang = 2 * kPi * static_cast<float>(i) / 5 + 0.4f;
                b.add(ellipse(std::cos(ang) * W * 0.45f, std::sin(ang) * H * 0.45f, W * 0.12f, H * 0.12f, 12),
                      shade(a, 0.85f), false);
            }
            break;
        }
        case ShapeKind::Donut: {
            b.ring(ellipse(0, 0, W, H, 40), ellipse(0, 0, W * 0.32f, H * 0.32f, 40), f);
            b.ring(ellipse(0, 0, W * 0.86f, H * 0.86f, 40), ellipse(0, 0, W * 0.42f, H * 0.42f, 40), a, false);
            const Color dots[3] = {{1, 1, 1, 1}, {0.35f, 0.75f, 0.95f, 1}, {1.0f, 0.85f, 0.3f, 1}};
            for (int i = 0; i < 9; ++i) {
                const float ang = 2 * kPi * static_cast<float>(i) / 9;
                const float r = (i % 2 == 0) ? 0.6f : 0.72f;
                b.add(ellipse(std::cos(ang) * W * r, std::sin(ang) * H * r, m * 0.035f, m * 0.035f, 8), dots[i % 3],
                      false);
            }
            break;
        }
        case ShapeKind::Glass:
            b.add(poly({{-W * 0.8f, H * 0.9f}, {-W * 0.6f, -H}, {W * 0.6f, -H}, {W * 0.8f, H * 0.9f}}),
                  {0.85f, 0.94f, 0.98f, 0.9f});
            b.add(poly({{-W * 0.73f, H * 0.45f}, {-W * 0.56f, -H * 0.9f}, {W * 0.56f, -H * 0.9f}, {W * 0.73f, H * 0.45f}}),
                  f, false);
            b.add(poly({{W * 0.15f, H * 0.6f}, {W * 0.25f, H * 0.6f}, {W * 0.45f, H}, {W * 0.35f, H}}),
                  {0.95f, 0.35f, 0.35f, 1}, false);
            break;
        case ShapeKind::Plate:
            b.add(ellipse(0, 0, W, H), shade(f, 0.9f));
            b.add(ellipse(0, 0, W * 0.78f, H * 0.78f), f, false);
            break;
        case ShapeKind::Bubble:
            b.add(roundedRect(0, h * 0.08f, w, h * 0.84f, m * 0.3f), f);
            b.add(poly({{-W * 0.55f, -H * 0.66f}, {-W * 0.15f, -H * 0.66f}, {-W * 0.7f, -H}}), f);
            break;
        case ShapeKind::Bar: {
            ShapeGeometry g;
            g.parts.push_back({capsule(0, 0, w, h), {}, Tinted(f, tint)});
            g.outlined.push_back(false);
            return g;
        }
        case ShapeKind::Heart:
            b.add(ellipse(-W * 0.47f, H * 0.3f, W * 0.53f, H * 0.55f), f);
            b.add(ellipse(W * 0.47f, H * 0.3f, W * 0.53f, H * 0.55f), f);
            b.add(poly({{-W * 0.97f, H * 0.1f}, {0, -H}, {W * 0.97f, H * 0.1f}, {0, H * 0.4f}}), f);
            break;
        case ShapeKind::Coin:
            b.add(ellipse(0, 0, W, H), shade(f, 0.85f));
            b.add(ellipse(0, 0, W * 0.75f, H * 0.75f), lighten(f, 0.25f), false);
            break;
        case ShapeKind::Grill:
            b.add(roundedRect(0, 0, w, h, m * 0.12f), f);
            for (const float y : {-0.25f, 0.0f, 0.25f}) b.add(capsule(0, y * h, w * 0.8f, h * 0.07f), a, false);
            break;
        case ShapeKind::Fryer:
            b.add(roundedRect(0, 0, w, h, m * 0.12f), f);
            b.add(roundedRect(0, h * 0.12f, w * 0.82f, h * 0.5f, m * 0.08f), a, false);
            b.add(capsule(w * 0.3f, h * 0.42f, w * 0.35f, h * 0.06f), shade(f, 0.5f), false);
            break;
        case ShapeKind::Oven:
            b.add(roundedRect(0, 0, w, h, m * 0.12f), f);
            b.add(roundedRect(0, -h * 0.08f, w * 0.72f, h * 0.55f, m * 0.1f), shade(a, 0.8f), false);
            for (const float x : {-0.25f, 0.0f, 0.25f})
                b.add(ellipse(x * w, h * 0.38f, m * 0.05f, m * 0.05f, 10), lighten(f, 0.5f), false);
            break;
        case ShapeKind::Machine:
            b.add(roundedRect(0, 0, w, h, m * 0.15f), f);
            b.add(roundedRect(0, h * 0.22f, w * 0.72f, h * 0.3f, m * 0.08f), a, false);
            b.add(roundedRect(0, -h * 0.06f, w * 0.16f, h * 0.16f, m * 0.03f), shade(a, 0.5f), false);
            b.add(roundedRect(0, -h * 0.38f, w * 0.72f, h * 0.1f, m * 0.04f), shade(a, 0.8f), false);
            break;
        case ShapeKind::Bin:
            b.add(roundedRect(0, -h * 0.06f, w * 0.92f, h * 0.88f, m * 0.15f), f);
            b.add(ellipse(0, h * 0.3f, W * 0.82f, H * 0.2f), a, false);
            b.add(capsule(0, h * 0.42f, w, h * 0.12f), shade(f, 0.8f));
            break;
        case ShapeKind::Trash:
            b.add(poly({{-W * 0.85f, H * 0.75f}, {-W * 0.7f, -H}, {W * 0.7f, -H}, {W * 0.85f, H * 0.75f}}), f);
            for (const float x : {-0.25f, 0.0f, 0.25f})
                b.add(capsule(x * w, -h * 0.1f, w * 0.06f, h * 0.6f), shade(f, 0.75f), false);
            b.add(capsule(0, h * 0.43f, w, h * 0.14f), a);
            break;
        case ShapeKind::Car:
            b.add(roundedRect(0, h * 0.22f, w * 0.55f, h * 0.42f, m * 0.15f), f);
            b.add(roundedRect(0, -h * 0.08f, w, h * 0.44f, m * 0.18f), f);
            b.add(roundedRect(0, h * 0.24f, w * 0.44f, h * 0.26f, m * 0.08f), {0.80f, 0.92f, 0.97f, 1}, false);
            for (const float x : {-0.3f, 0.3f}) b.add(ellipse(x * w, -h * 0.32f, m * 0.17f, m * 0.17f, 16), a);
            break;
        case ShapeKind::Seat:
            b.add(roundedRect(0, h * 0.18f, w * 0.86f, h * 0.5f, m * 0.15f), shade(f, 0.85f));
            b.add(roundedRect(0, -h * 0.08f, w, h * 0.24f, m * 0.12f), f);
            for (const float x : {-0.36f, 0.36f}) b.add(capsule(x * w, -h * 0.33f, w * 0.08f, h * 0.34f), a);
            break;
        case ShapeKind::Table:
            b.add(roundedRect(0, h * 0.36f, w, h * 0.22f, m * 0.1f), f);
            b.add(roundedRect(0, -h * 0.08f, w * 0.1f, h * 0.7f, m * 0.03f), a);
            b.add(capsule(0, -h * 0.45f, w * 0.45f, h * 0.08f), a);
            break;
    }
    b.g.outline = shade(b.g.parts.empty() ? Tinted(f, tint) : b.g.parts.front().color, 0.62f);
    b.g.outline.a = std::min(1.0f, b.g.outline.a);
    b.g.outlineWidth = m < 8 ? 0 : std::clamp(m * 0.035f, 1.2f, 3.0f);
    return b.g;
}

ShapeGeometry BuildTimerBar(const Color& fillColor, float fill, float w, float h) {
    ShapeGeometry g;
    g.parts.push_back({capsule(0, 0, w, h), {}, {0.18f, 0.18f, 0.2f, 0.8f}});
    g.outlined.push_back(false);
    fill = std::clamp(fill, 0.0f, 1.0f);
    const float pad = std::min(w, h) * 0.18f;
    const float iw = w - 2 * pad, ih = h - 2 * pad;
    if (fill > 0 && iw > 0 && ih > 0) {
        if (w >= h) {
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
