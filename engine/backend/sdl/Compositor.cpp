/*
 * Records a frame's drawing as commands in output pixels, compares them with the commands of the
 * frame on screen, and redraws only the tiles where the two may differ. A frame runs from Begin,
 * through viewport, clip and drawing calls, to Compose, which finds the dirty boxes, replays the
 * commands inside each one and keeps the list for the next comparison. The old list is only
 * compared, never drawn again, so its textures and meshes need not outlive their frame.
 */
#include "engine/backend/sdl/Compositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine::sdl {

namespace {

// What changed is redrawn in whole tiles of this many pixels: a few boxes, not hundreds.
constexpr int kTile = 32;

// No overlap gives an all-zero box, which empty() recognises.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{};
    if (!SDL_IntersectRect(&a, &b, &r)) return {0, 0, 0, 0};
    return r;
}

bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Takes the running hash and returns it extended by n bytes, so calls can be chained to cover
// several fields; the order of the calls matters.
std::uint64_t mixed(std::uint64_t h, const void* data, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

// The positions in `seq` that form a longest strictly increasing run of values (not
// necessarily adjacent): the commands that kept their order from one frame to the next.
std::vector<bool> increasingRun(const std::vector<std::size_t>& seq) {
    // For 2, 0, 1 the 0 replaces the 2 as the best run of length one, then 1 extends it, so the
    // result marks the last two positions. lower_bound puts an equal value in place of its twin
    // instead of after it, which keeps the run strictly increasing.
    std::vector<std::size_t> tails, tailAt;  // smallest last value of a run of each length, and where it stands
    std::vector<std::size_t> before(seq.size(), SIZE_MAX);
    for (std::size_t i = 0; i < seq.size(); ++i) {
        const auto k = static_cast<std::size_t>(std::lower_bound(tails.begin(), tails.end(), seq[i]) - tails.begin());
        if (k > 0) before[i] = tailAt[k - 1];
        if (k == tails.size()) {
            tails.push_back(seq[i]);
            tailAt.push_back(i);
        } else {
            tails[k] = seq[i];
            tailAt[k] = i;
        }
    }
    std::vector<bool> in(seq.size(), false);
    // Walks back from the end of the longest run through each element's predecessor; SIZE_MAX
    // marks the start, and also an empty input.
    for (std::size_t i = tailAt.empty() ? SIZE_MAX : tailAt.back(); i != SIZE_MAX; i = before[i]) in[i] = true;
    return in;
}

}  // namespace

// Leaves out texture, since an address can be reused and id tells pictures apart, and mesh, which
// is only a position in one frame's list. bounds needs no check because it follows from the fields
// compared here. For triangles, id stands for the whole geometry.
bool Compositor::Command::operator==(const Command& o) const {
    return kind == o.kind && id == o.id && dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w &&
           dst.h == o.dst.h && sameRect(clip, o.clip) && color.r == o.color.r && color.g == o.color.g &&
           color.b == o.color.b && color.a == o.color.a && blend == o.blend && degrees == o.degrees && flip == o.flip;
}

std::uint64_t Compositor::hashOf(const Command& c) {
    // Hashed field by field, because padding bytes inside the struct could differ between equal
    // commands. Commands that differ only in blend or flip share a hash, and operator== separates
    // them.
    std::uint64_t h = 1469598103934665603ull;
    h = mixed(h, &c.kind, sizeof c.kind);
    h = mixed(h, &c.id, sizeof c.id);
    h = mixed(h, &c.dst, sizeof c.dst);
    h = mixed(h, &c.clip, sizeof c.clip);
    h = mixed(h, &c.color, sizeof c.color);
    return mixed(h, &c.degrees, sizeof c.degrees);
}

Compositor::Compositor(SDL_Renderer* renderer) : renderer_(renderer) {
    // SDL's software renderer draws into the window's own memory, which it never clears; a
    // GPU's back buffer is undefined after every present.
    SDL_RendererInfo info{};
    // If the query fails this is false, and every frame is drawn whole.
    keepsPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Compositor::Begin(int w, int h) {
    width_ = std::max(0, w);
    height_ = std::max(0, h);
    // shown_ must survive here, as it is what the new frame is compared with.
    commands_.clear();
    meshes_.clear();
    composed_ = false;
    SetViewport(nullptr);
}

void Compositor::SetViewport(const SDL_Rect* box) {
    viewport_ = box ? intersect(*box, {0, 0, width_, height_}) : SDL_Rect{0, 0, width_, height_};
    // A new viewport also drops any narrowing set by Clip.
    clip_ = viewport_;
}

void Compositor::Clip(const SDL_Rect* inside) {
    if (!inside) {
        clip_ = viewport_;
        return;
    }
    // With the viewport at (100, 50), a box at (10, 10) lands at (110, 60) and is then cut to the
    // viewport.
    const SDL_Rect moved{inside->x + viewport_.x, inside->y + viewport_.y, inside->w, inside->h};
    clip_ = intersect(viewport_, moved);
}

void Compositor::add(Command c, const SDL_FRect& extent) {
    // Stored with the command, so a change of clip alone counts as a change.
    c.clip = clip_;
    // a pixel more on every side: smooth scaling and turning may touch it
    const int x0 = static_cast<int>(std::floor(extent.x)) - 1, y0 = static_cast<int>(std::floor(extent.y)) - 1;
    // An extent from x 10.2 to 15.2 gives bounds from 9 to 17.
    const int x1 = static_cast<int>(std::ceil(extent.x + extent.w)) + 1;
    const int y1 = static_cast<int>(std::ceil(extent.y + extent.h)) + 1;
    c.bounds = intersect({x0, y0, x1 - x0, y1 - y0}, clip_);
    if (empty(c.bounds)) return;  // nothing of it shows
    commands_.push_back(c);
}

void Compositor::Fill(const SDL_Color& colour, bool blend, const SDL_FRect* rect) {
    Command c;
    c.kind = Command::Kind::Fill;
    c.color = colour;
    c.blend = blend;
    c.dst = rect ? SDL_FRect{rect->x + static_cast<float>(viewport_.x), rect->y + static_cast<float>(viewport_.y),
                             rect->w, rect->h}
                 : SDL_FRect{static_cast<float>(viewport_.x), static_cast<float>(viewport_.y),
                             static_cast<float>(viewport_.w), static_cast<float>(viewport_.h)};
    add(c, c.dst);
}

void Compositor::Copy(SDL_Texture* texture, std::uint64_t id, const SDL_FRect& dst, const SDL_Color& mod,
                      double degrees, SDL_RendererFlip flip) {
    if (!texture) return;
    Command c;
    c.kind = Command::Kind::Copy;
    c.texture = texture;
    c.id = id;
    c.color = mod;
    c.degrees = degrees;
    c.flip = flip;
    c.dst = {dst.x + static_cast<float>(viewport_.x), dst.y + static_cast<float>(viewport_.y), dst.w, dst.h};
    SDL_FRect extent = c.dst;
    if (std::abs(degrees) > 0.001) {  // a turned copy reaches as far as its corners
        // Half the diagonal covers any angle: a 30 x 40 copy gets r = 25, a 50 x 50 square about
        // its centre.
        const float r = std::hypot(dst.w, dst.h) / 2;
        extent = {c.dst.x + dst.w / 2 - r, c.dst.y + dst.h / 2 - r, 2 * r, 2 * r};
    }
    add(c, extent);
}

void Compositor::Triangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    Mesh m{vertices, indices};
    // Starts inside out, so the first vertex sets all four sides.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (SDL_Vertex& v : m.vertices) {
        v.position.x += static_cast<float>(viewport_.x);
        v.position.y += static_cast<float>(viewport_.y);
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    Command c;
    c.kind = Command::Kind::Triangles;
    // Hashed after the vertices are moved, so the same shape in another viewport gets another id.
    c.id = mixed(mixed(1469598103934665603ull, m.vertices.data(), m.vertices.size() * sizeof(SDL_Vertex)),
                 m.indices.data(), m.indices.size() * sizeof(int));
    // The index the mesh is about to get, so it must be read before the push.
    c.mesh = meshes_.size();
    meshes_.push_back(std::move(m));
    add(c, {x0, y0, x1 - x0, y1 - y0});
}

// The boxes, in whole tiles, that hold every pixel where this frame may differ from the one
// on screen: under a command that is new, gone, or drawn in another order than before.
void Compositor::dirtyRegions(std::vector<SDL_Rect>& out) const {
    out.clear();
    // The shown size starts at -1, which no frame can have, since Begin keeps sizes at zero or
    // more.
    if (whole_ || !keepsPixels_ || width_ != shownWidth_ || height_ != shownHeight_) {
        out.push_back({0, 0, width_, height_});
        return;
    }
    // Equal commands pair up in the order they were drawn (two alike are told apart by it).
    std::vector<std::pair<std::uint64_t, std::size_t>> before;
    before.reserve(shown_.size());
    for (std::size_t j = 0; j < shown_.size(); ++j) before.emplace_back(hashOf(shown_[j]), j);
    // Sorted by hash and then by position, so equal commands are taken in the order they were
    // drawn.
    std::sort(before.begin(), before.end());
    std::vector<bool> kept(shown_.size(), false);
    std::vector<SDL_Rect> changed;
    std::vector<std::size_t> matchedOld, matchedNew;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        const std::uint64_t h = hashOf(c);
        bool found = false;
        // Position 0 makes the search land on the first entry with this hash.
        for (auto it = std::lower_bound(before.begin(), before.end(), std::pair{h, std::size_t{0}});
             it != before.end() && it->first == h; ++it)
            if (!kept[it->second] && shown_[it->second] == c) {
                kept[it->second] = true;
                matchedOld.push_back(it->second);
                matchedNew.push_back(i);
                found = true;
                break;
            }
        // A command that moved finds no match, so its new place is marked here and its old place
        // in the loop below.
        if (!found) changed.push_back(c.bounds);
    }
    for (std::size_t j = 0; j < shown_.size(); ++j)
        if (!kept[j]) changed.push_back(shown_[j].bounds);
    // a command that kept its place but now lands above or below another: both may differ
    const std::vector<bool> inOrder = increasingRun(matchedOld);
    // If A, B, C becomes C, A, B, matchedOld is 2, 0, 1 and only C falls outside the run. Of two
    // commands that swapped order at least one is always outside it, and its bounds cover any
    // overlap between them.
    for (std::size_t k = 0; k < matchedNew.size(); ++k)
        if (!inOrder[k]) changed.push_back(commands_[matchedNew[k]].bounds);
    if (changed.empty()) return;

    // Rounded up so a partial tile at the edge counts: a width of 100 needs 4 columns.
    const int cols = (width_ + kTile - 1) / kTile, rows = (height_ + kTile - 1) / kTile;
    std::vector<bool> tile(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), false);
    for (const SDL_Rect& r : changed) {
        const SDL_Rect in = intersect(r, {0, 0, width_, height_});
        if (empty(in)) continue;
        // The last pixel decides the last tile: x 10 with width 30 ends at pixel 39, so tiles 0
        // and 1 are marked.
        for (int ty = in.y / kTile; ty <= (in.y + in.h - 1) / kTile; ++ty)
            for (int tx = in.x / kTile; tx <= (in.x + in.w - 1) / kTile; ++tx)
                tile[static_cast<std::size_t>(ty) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(tx)] = true;
    }
    // runs of marked tiles along each row, a run joined to the one above when they match
    std::vector<std::size_t> open;  // boxes in `out` that reach the row above
    for (int ty = 0; ty < rows; ++ty) {
        std::vector<std::size_t> next;
        for (int tx = 0; tx < cols;) {
            if (!tile[static_cast<std::size_t>(ty) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(tx)]) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx < cols &&
                   tile[static_cast<std::size_t>(ty) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(tx)])
                ++tx;
            // Cut at the output's edge: in a width of 100 the fourth tile is 4 pixels wide.
            const SDL_Rect run{start * kTile, ty * kTile, std::min(width_, tx * kTile) - start * kTile,
                               std::min(height_, (ty + 1) * kTile) - ty * kTile};
            const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t k) {
                return out[k].x == run.x && out[k].w == run.w;
            });
            if (above != open.end()) {
                // Only runs with the same left edge and width join, so each box stays a rectangle
                // and no two boxes overlap. One tile marked in three full rows becomes a single 32
                // x 96 box.
                out[*above].h += run.h;
                next.push_back(*above);
            } else {
                next.push_back(out.size());
                out.push_back(run);
            }
        }
        open = std::move(next);
    }
}

// Draws every command that touches the region, not just the changed ones, because what lies under
// and over a change has to be rebuilt in order. Nothing is cleared first, so a blended command
// mixes with old pixels unless the frame puts something opaque beneath it. Regions must not
// overlap, or blended commands would be applied twice.
void Compositor::replay(const SDL_Rect& region) const {
    for (const Command& c : commands_) {
        const SDL_Rect clip = intersect(c.bounds, region);
        if (empty(clip)) continue;
        SDL_RenderSetClipRect(renderer_, &clip);
        switch (c.kind) {
            case Command::Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer_, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(renderer_, &c.dst);
                break;
            case Command::Kind::Copy:
                // The tint belongs to the texture and outlasts the copy, so it is set each time.
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                if (std::abs(c.degrees) < 0.001 && c.flip == SDL_FLIP_NONE)
                    SDL_RenderCopyF(renderer_, c.texture, nullptr, &c.dst);
                else
                    SDL_RenderCopyExF(renderer_, c.texture, nullptr, &c.dst, c.degrees, nullptr, c.flip);
                break;
            case Command::Kind::Triangles: {
                const Mesh& m = meshes_[c.mesh];
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(renderer_, nullptr, m.vertices.data(), static_cast<int>(m.vertices.size()),
                                   m.indices.data(), static_cast<int>(m.indices.size()));
                break;
            }
        }
    }
}

bool Compositor::Compose() {
    // After the swap below, commands_ holds the previous frame's list, so a second call must not
    // compare again and just repeats the answer.
    if (composed_) return drew_;
    composed_ = true;
    std::vector<SDL_Rect> regions;
    dirtyRegions(regions);
    // Commands already include their viewport's offset, so a viewport left set would shift them
    // twice.
    SDL_RenderSetViewport(renderer_, nullptr);
    for (const SDL_Rect& r : regions) replay(r);
    // Lifted so that later drawing on this renderer is not cut to the last region.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // what is on screen now; the textures named in it are not touched again
    shown_.swap(commands_);
    shownWidth_ = width_;
    shownHeight_ = height_;
    whole_ = false;
    drew_ = !regions.empty();
    return drew_;
}

}  // namespace engine::sdl
