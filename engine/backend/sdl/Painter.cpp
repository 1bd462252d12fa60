/*
 * Draws shapes as soft-edged triangles and keeps the finished pixels as textures. Both Draw
 * methods use a key that covers the shape, its turn and its mirroring but not its place: a known
 * key is copied by blit, an unknown one is drawn by keep, and plain rectangles bypass the cache
 * through fillPlainRect. The triangle builders append to the shared vertices_ and indices_, which
 * flush sends off and empties before the next shape. EndFrame advances the frame count that
 * decides when an unused picture is dropped.
 */
#include "engine/backend/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {

namespace {

SDL_Color toSdl(const Color& c) {
    // Clamped before the cast, so a colour above 1 saturates instead of wrapping round; 0.5
    // becomes 128.
    auto u = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {u(c.r), u(c.g), u(c.b), u(c.a)};
}

// The average of the corners, which lies inside a convex outline; convex and offset both rely on
// that. It divides by the count, so the outline must not be empty.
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
    // Unit normal of side a-b. It is flipped if it points towards the centre, so the outline may
    // run in either direction. Two equal points have no direction and give zero.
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
        // Next to a repeated corner, borrow the normal of the other side, so the corner still
        // moves.
        if (n1.x == 0 && n1.y == 0) n1 = n2;
        if (n2.x == 0 && n2.y == 0) n2 = n1;
        float ax = n1.x + n2.x, ay = n1.y + n2.y;
        const float len = std::hypot(ax, ay);
        if (len < 1e-6f) {
            out[i] = cur;
            continue;
        }
        ax /= len, ay /= len;
        // Moving a corner by d along the bisector would leave the sides less than d away, so the
        // step is stretched. At a right angle the dot product is 0.707 and the stretch 1.414: for
        // d = 2 the corner moves 2.83, which is 2 along each axis. The floor of 0.5 caps the
        // stretch at twice d on sharp corners; the margin in keep counts on this.
        const float miter = 1 / std::max(0.5f, ax * n1.x + ay * n1.y);
        out[i] = {cur.x + ax * d * miter, cur.y + ay * d * miter};
    }
    return out;
}

}  // namespace

Painter::Painter(Compositor& out) : out_(out) {}

void Painter::Clear(const Color& c) const {
    SDL_Color s = toSdl(c);
    s.a = 255;
    out_.Fill(s, false);
}

void Painter::Clip(const ScreenRect* inside) const {
    if (!inside) {
        out_.Clip(nullptr);
        return;
    }
    const SDL_Rect r{static_cast<int>(std::floor(inside->x - inside->width / 2)),
                     static_cast<int>(std::floor(inside->y - inside->height / 2)),
                     static_cast<int>(std::ceil(inside->width)), static_cast<int>(std::ceil(inside->height))};
    out_.Clip(&r);
}

void Painter::Fill(const Color& c) const { Clear(c); }

// An opaque, unturned rectangle without a rim (walls, floors, counters, dims) is filled
// straight, without blending: in software drawing, blending large areas is most of a frame.
bool Painter::fillPlainRect(const ShapeGeometry& g, const Placement& at) const {
    // False means "not plain" and sends the shape on to the cached route; nothing has been drawn
    // by then.
    if (g.parts.size() != 1 || g.outlineWidth > 0 || std::abs(at.degrees) > 0.01f) return false;
    const ShapePart& p = g.parts.front();
    if (!p.inner.empty() || p.outer.size() != 4 || p.color.a < 0.999f) return false;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Pt& q : p.outer) x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    // Exact comparison works here, because the bounds were picked from these same coordinates.
    for (const Pt& q : p.outer)
        if ((q.x != x0 && q.x != x1) || (q.y != y0 && q.y != y1)) return false;  // not axis-aligned
    SDL_Color c = toSdl(p.color);
    c.a = 255;
    // Shape y grows up and screen y down, so the top edge comes from y1. A 40 x 20 rectangle
    // centred at (100, 100) gives the corner (80, 90).
    const SDL_FRect r{std::round(at.x + x0), std::round(at.y - y1), std::round(x1 - x0), std::round(y1 - y0)};
    out_.Fill(c, false, &r);
    return true;
}

// A fan of triangles around the centre, which fills a convex outline without gaps. Four corners
// give five vertices and four triangles; the modulo joins the last corner to the first. Indices
// start at base because the batch may already hold other outlines.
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
    // The outer end keeps the same red, green and blue and loses only its opacity, so the edge
    // does not darken on its way out.
    strip(edge, c, out, {c.r, c.g, c.b, 0});
}

// Joins corner i of a to corner i of b, so both outlines need the same number of points in the
// same order. The results of offset meet this, as it returns one point per corner. Each side
// becomes two triangles, and the last side wraps round to the first corner.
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

void Painter::flush(SDL_Renderer* target) {
    if (!target)
        out_.Triangles(vertices_, indices_);
    else if (!indices_.empty())
        SDL_RenderGeometry(target, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    // Emptied after either route; otherwise the next shape would draw this one again.
    vertices_.clear();
    indices_.clear();
}

// Picks the outer or inner outlines through the member pointer and puts them on the screen: mirror
// first, then turn, then move. A part without such an outline still gets an empty entry, so
// indices match g.parts.
std::vector<std::vector<SDL_FPoint>> Painter::placed(const std::vector<Pt> ShapePart::*which, const ShapeGeometry& g,
                                                     const Placement& at) {
    const float rad = at.degrees * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(rad), sn = std::sin(rad);
    std::vector<Points> out;
    for (const ShapePart& part : g.parts) {
        Points pts;
        pts.reserve((part.*which).size());
        for (const Pt& p : part.*which) {
            const float x = at.flipX ? -p.x : p.x, y = at.flipY ? -p.y : p.y;
            pts.push_back({at.x + x * cs - y * sn, at.y - (x * sn + y * cs)});  // screen y grows downward
        }
        out.push_back(std::move(pts));
    }
    return out;
}

void Painter::rasterise(SDL_Renderer* target, const ShapeGeometry& g, const Placement& at) {
    const std::vector<Points> outers = placed(&ShapePart::outer, g, at);
    const std::vector<Points> inners = placed(&ShapePart::inner, g, at);
    constexpr float kSoft = 1.0f;
    // The rims of the parts go down before the fills. Where parts overlap, the fills then cover
    // the rims between them and the outline runs round the joined shape.
    if (g.outlineWidth > 0) {
        const SDL_Color rim = toSdl(g.outline);
        for (std::size_t i = 0; i < g.parts.size(); ++i) {
            // With a rim set, g.outlined needs an entry for each part. Fewer than three points
            // enclose no area.
            if (!g.outlined[i] || outers[i].size() < 3) continue;
            const Points o = offset(outers[i], g.outlineWidth);
            if (inners[i].empty()) {
                convex(o, rim);
            } else {
                // A part with a hole gets its rim on both sides: the outer outline grows while the
                // hole shrinks by the same width.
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
    // One batch for the whole shape; its triangles are drawn in the order they were added, which
    // keeps fills above rims.
    flush(target);
}

// The same shape at the same turn looks the same wherever it is, so its pixels are kept.
std::uint64_t Painter::keyOf(const ShapeGeometry& g, const Placement& at) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](const void* data, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    for (const ShapePart& p : g.parts) {
        mix(p.outer.data(), p.outer.size() * sizeof(Pt));
        mix(p.inner.data(), p.inner.size() * sizeof(Pt));
        mix(&p.color, sizeof p.color);
        // The outer count goes in as well, so that eight outer points do not hash like four outer
        // and four inner ones.
        const std::size_t n = p.outer.size();
        mix(&n, sizeof n);
    }
    for (const bool o : g.outlined) mix(&o, 1);
    mix(&g.outline, sizeof g.outline);
    mix(&g.outlineWidth, sizeof g.outlineWidth);
    // Turns are rounded to half degrees, so 10.2 shares the picture of 10 and a slowly turning
    // shape does not need a new texture every frame.
    const float degrees = std::round(at.degrees * 2) / 2;
    mix(&degrees, sizeof degrees);
    mix(&at.flipX, 1);
    mix(&at.flipY, 1);
    return h;
}

void Painter::Draw(const ShapeGeometry& g, const Placement& at) {
    if (g.parts.empty() || fillPlainRect(g, at)) return;
    const std::uint64_t key = keyOf(g, at);
    if (!blit(key, at)) keep(key, g, at);
}

void Painter::Draw(std::uint64_t key, const std::function<ShapeGeometry()>& build, const Placement& at) {
    // the turn and the mirroring change the pixels kept; the place does not
    const float degrees = std::round(at.degrees * 2) / 2;
    // The two flips add 0 to 3, which gives the four mirrorings different keys.
    key = (key ^ std::hash<float>{}(degrees)) * 1099511628211ull + (at.flipX ? 2 : 0) + (at.flipY ? 1 : 0);
    if (blit(key, at)) return;
    const ShapeGeometry g = build();
    if (g.parts.empty() || fillPlainRect(g, at)) return;
    keep(key, g, at);
}

bool Painter::blit(std::uint64_t key, const Placement& at) {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return false;
    Cached& c = it->second;
    // Marks the picture as in use, which holds off its removal in EndFrame.
    c.usedInFrame = frame_;
    // The origin is the shape's centre inside the texture, so subtracting it gives the top left
    // corner. Whole pixels keep the copy from being smeared.
    const SDL_FRect dst{std::round(at.x - c.originX), std::round(at.y - c.originY), static_cast<float>(c.w),
                        static_cast<float>(c.h)};
    out_.Copy(c.texture.get(), c.id, dst, {255, 255, 255, 255});
    return true;
}

// Draws the shape once into a texture of its own, keeps it under `key` and shows it.
void Painter::keep(std::uint64_t key, const ShapeGeometry& g, const Placement& at) {
    // Bounds of the turned shape, with room for the rim and the soft edge.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Points& pts : placed(&ShapePart::outer, g, {0, 0, at.degrees, at.flipX, at.flipY}))
        for (const SDL_FPoint& p : pts) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    // offset can push a sharp corner out by twice the rim width, and by two more pixels for the
    // soft edge; 3 leaves one spare. With a rim of 2 the margin is 7, so a 40 x 20 shape needs 54
    // x 34 pixels.
    const float margin = g.outlineWidth * 2 + 3;
    const int w = static_cast<int>(std::ceil(x1 - x0 + 2 * margin)), h = static_cast<int>(std::ceil(y1 - y0 + 2 * margin));
    if (w <= 0 || h <= 0) return;
    if (static_cast<long long>(w) * h > 4096LL * 4096LL) {  // too big to keep: draw it straight
        rasterise(nullptr, g, at);
        return;
    }
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    // On a failure here or below nothing is shown or kept, so the next Draw tries again.
    if (!surface) return;
    SDL_FillRect(surface.get(), nullptr, 0);
    // Declared after the surface and therefore destroyed before it, as the renderer draws into
    // that surface.
    const RendererPtr soft(SDL_CreateSoftwareRenderer(surface.get()));
    if (!soft) return;
    SDL_SetRenderDrawBlendMode(soft.get(), SDL_BLENDMODE_BLEND);
    const float ox = margin - x0, oy = margin - y0;
    rasterise(soft.get(), g, {ox, oy, at.degrees, at.flipX, at.flipY});
    TexturePtr texture(SDL_CreateTextureFromSurface(out_.renderer(), surface.get()));
    if (!texture) return;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // The frame number 0 is a placeholder that the blit below replaces. emplace would not
    // overwrite an existing entry, but keep is called only after a failed lookup.
    cache_.emplace(key, Cached{std::move(texture), out_.NewTextureId(), w, h, ox, oy, 0});
    blit(key, at);
}

void Painter::EndFrame() {
    ++frame_;
    // A picture last used in frame 10 goes when the count reaches 131. The sum stands on the left
    // because frame_ - 120 would wrap round in the first frames.
    std::erase_if(cache_, [&](const auto& kv) { return kv.second.usedInFrame + 120 < frame_; });
}

}  // namespace engine::sdl
