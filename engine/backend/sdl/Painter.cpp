#include "engine/backend/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {

namespace {

SDL_Color toSdl(const Color& c) {
    auto u = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {u(c.r), u(c.g), u(c.b), u(c.a)};
}

SDL_FPoint centroid(const std::vector<SDL_FPoint>& pts) {
    SDL_FPoint c{0, 0};
    for (const auto& p : pts) c.x += p.x, c.y += p.y;
    const auto n = static_cast<float>(pts.size());
    return {c.x / n, c.y / n};
}

// The convex outline moved outward by d pixels (inward for a negative d), corner by corner,
// so a rim has the same width along straight and curved sides.
std::vector<SDL_FPoint> offset(const std::vector<SDL_FPoint>& pts, float d) {
    const std::size_t n = pts.size();
    const SDL_FPoint c = centroid(pts);
    auto outward = [&](const SDL_FPoint& a, const SDL_FPoint& b) {
        float nx = b.y - a.y, ny = a.x - b.x;
        const float len = std::hypot(nx, ny);
        if (len < 1e-6f) return SDL_FPoint{0, 0};
        nx /= len, ny /= len;
        const float mx = (a.x + b.x) / 2 - c.x, my = (a.y + b.y) / 2 - c.y;
        if (nx * mx + ny * my < 0) nx = -nx, ny = -ny;
        return SDL_FPoint{nx, ny};
    };
    std::vector<SDL_FPoint> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_FPoint& prev = pts[(i + n - 1) % n];
        const SDL_FPoint& cur = pts[i];
        const SDL_FPoint& next = pts[(i + 1) % n];
        SDL_FPoint n1 = outward(prev, cur), n2 = outward(cur, next);
        if (n1.x == 0 && n1.y == 0) n1 = n2;
        if (n2.x == 0 && n2.y == 0) n2 = n1;
        float ax = n1.x + n2.x, ay = n1.y + n2.y;
        const float len = std::hypot(ax, ay);
        if (len < 1e-6f) {
            out[i] = cur;
            continue;
        }
        ax /= len, ay /= len;
        const float miter = 1 / std::max(0.5f, ax * n1.x + ay * n1.y);
        out[i] = {cur.x + ax * d * miter, cur.y + ay * d * miter};
    }
    return out;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::Clear(const Color& c) const {
    const SDL_Color s = toSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer_);
}

void Painter::convex(const Points& pts, const SDL_Color& c) {
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({centroid(pts), c, {0, 0}});
    for (const auto& p : pts) vertices_.push_back({p, c, {0, 0}});
    const int n = static_cast<int>(pts.size());
    for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
}

void Painter::band(const Points& outer, const Points& inner, const SDL_Color& c) { strip(outer, c, inner, c); }

// A strip from `edge` (colour c) to `out` (transparent): the soft edge of a fill.
void Painter::fade(const Points& edge, const Points& out, const SDL_Color& c) {
    strip(edge, c, out, {c.r, c.g, c.b, 0});
}

void Painter::strip(const Points& a, const SDL_Color& ca, const Points& b, const SDL_Color& cb) {
    const int n = static_cast<int>(a.size());
    const int base = static_cast<int>(vertices_.size());
    for (const auto& p : a) vertices_.push_back({p, ca, {0, 0}});
    for (const auto& p : b) vertices_.push_back({p, cb, {0, 0}});
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        indices_.insert(indices_.end(), {base + i, base + j, base + n + i, base + n + i, base + j, base + n + j});
    }
}

void Painter::flush() {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void Painter::Draw(const ShapeGeometry& g, const Placement& at) {
    const float rad = at.degrees * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(rad), sn = std::sin(rad);
    auto place = [&](const std::vector<Pt>& pts) {
        Points out;
        out.reserve(pts.size());
        for (const Pt& p : pts) {
            const float x = at.flipX ? -p.x : p.x, y = at.flipY ? -p.y : p.y;
            out.push_back({at.x + x * cs - y * sn, at.y - (x * sn + y * cs)});  // screen y grows downward
        }
        return out;
    };
    std::vector<Points> outers, inners;
    for (const ShapePart& part : g.parts) {
        outers.push_back(place(part.outer));
        inners.push_back(place(part.inner));
    }
    constexpr float kSoft = 1.0f;
    if (g.outlineWidth > 0) {
        const SDL_Color rim = toSdl(g.outline);
        for (std::size_t i = 0; i < g.parts.size(); ++i) {
            if (!g.outlined[i] || outers[i].size() < 3) continue;
            const Points o = offset(outers[i], g.outlineWidth);
            if (inners[i].empty()) {
                convex(o, rim);
            } else {
                band(o, offset(inners[i], -g.outlineWidth), rim);
                fade(offset(inners[i], -g.outlineWidth), offset(inners[i], -g.outlineWidth - kSoft), rim);
            }
            fade(o, offset(o, kSoft), rim);
        }
    }
    for (std::size_t i = 0; i < g.parts.size(); ++i) {
        if (outers[i].size() < 3) continue;
        const SDL_Color c = toSdl(g.parts[i].color);
        if (c.a == 0) continue;
        if (inners[i].empty()) {
            convex(outers[i], c);
        } else {
            band(outers[i], inners[i], c);
            fade(inners[i], offset(inners[i], -kSoft), c);
        }
        fade(outers[i], offset(outers[i], kSoft), c);
    }
    flush();
}

}  // namespace engine::sdl
