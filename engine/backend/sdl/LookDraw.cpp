/*
 * Finds the look for a sprite name and draws its parts in list order, so a later part covers an
 * earlier one. Sizes and offsets of a part are fractions of the sprite's box, turned and mirrored
 * with it. A part with an icon goes to the icon drawer, otherwise one with text goes to the text
 * drawer, and the rest go to the painter under a key, so their geometry is built only when no
 * picture is kept for that key.
 */
#include "engine/backend/sdl/LookDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>

#include "engine/backend/sdl/ShapeGeometry.h"

namespace engine::sdl {

namespace {

// The marked box of a sprite nobody gave a look: plainly unfinished, never a guess.
const Look& missingLook() {
    // Static, so its parts keep one address for the whole run; the painter keys in DrawLookParts
    // are made from part addresses.
    static const Look kMissing{{
        LookPart{.color = {0.62f, 0.62f, 0.64f, 0.9f}},
        LookPart{.shape = Shape::Capsule, .color = {0.85f, 0.2f, 0.55f, 1}, .w = 0.8f, .h = 0.12f},
    }};
    return kMissing;
}

void drawText(DrawContext& ctx, const LookPart& p, const Color& tint, float cx, float cy, float pw, float ph) {
    if (!ctx.text.available() || ph < 4) return;
    TextStyle style;
    style.bold = true;
    style.color = Tinted(p.color, tint);
    style.pixels = std::max(6, static_cast<int>(ph * 0.8f));
    const SDL_Point size = ctx.text.Measure(p.text, style);
    // Too wide at 80% of the box height: shrink by the ratio of widths. A box 20 high gives 16
    // pixels; text measuring 80 in a box 40 wide drops to 8.
    if (static_cast<float>(size.x) > pw && size.x > 0)
        style.pixels = std::max(6, static_cast<int>(static_cast<float>(style.pixels) * pw / static_cast<float>(size.x)));
    ctx.text.Draw(p.text, cx, cy, style);
}

}  // namespace

void DrawLookParts(DrawContext& ctx, const Look& look, const Color& tint, float w, float h, const Placement& at) {
    const float rad = at.degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(rad), s = std::sin(rad);
    for (const LookPart& p : look.parts) {
        const float pw = std::round(w * p.w), ph = std::round(h * p.h);
        if (pw < 1 || ph < 1) continue;
        // the part's offset in the box, mirrored and turned with the sprite (screen y is down)
        const float ox = (at.flipX ? -p.x : p.x) * w, oy = (at.flipY ? -p.y : p.y) * h;
        // At 90 degrees an offset of (10, 0) becomes 10 pixels up, since c is 0 and s is 1: a
        // counter-clockwise turn on a screen whose y grows down.
        const float cx = at.x + ox * c - oy * s, cy = at.y - (ox * s + oy * c);
        if (!p.icon.empty()) {
            Color colour = p.color;
            // An icon keeps its own colour and takes only the tint's opacity.
            colour.a *= tint.a;
            ctx.icons.Draw(p.icon, cx, cy, pw, ph, at.degrees, at.flipX, at.flipY, colour);
        } else if (!p.text.empty()) {
            drawText(ctx, p, tint, cx, cy, pw, ph);
        } else {
            // a part of a kept look at one size and tint is the same picture every frame
            std::uint64_t key = reinterpret_cast<std::uintptr_t>(&p);
            // The key holds the part's address, not its contents, so a look must stay in place and
            // unchanged while its pictures are kept.
            for (const float v : {pw, ph, tint.r, tint.g, tint.b, tint.a}) key = (key ^ std::hash<float>{}(v)) * 1099511628211ull;
            ctx.painter.Draw(key, [&] { return BuildShape(p, tint, pw, ph); }, {cx, cy, at.degrees, at.flipX, at.flipY});
        }
    }
}

void DrawLook(DrawContext& ctx, const std::string& name, const Color& tint, float w, float h, const Placement& at) {
    const auto it = ctx.looks.find(name);
    if (it == ctx.looks.end()) {
        // The insert succeeds only the first time a name is seen, which limits the message to once
        // per name.
        if (ctx.missingLooks.insert(name).second)
            std::fprintf(stderr, "restaurant: no look for sprite \"%s\"; drawn as a marked box\n", name.c_str());
        DrawLookParts(ctx, missingLook(), Color::white(), w, h, at);
        return;
    }
    DrawLookParts(ctx, it->second, tint, w, h, at);
}

}  // namespace engine::sdl
