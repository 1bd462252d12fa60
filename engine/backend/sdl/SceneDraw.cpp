/*
 * Draws the world in three passes: sprites and meshes, then playing effects, then texts. DrawScene
 * gathers the enabled components of active objects, sorts the sprites and meshes into painting
 * order, and hands each to drawItem, which draws a timer bar or a named look. The gathered lists
 * point into the world's own objects, so the world must not change until the call returns. The
 * camera in ctx has to be set, as positions go through it.
 */
#include "engine/backend/sdl/SceneDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/backend/sdl/DrawRules.h"
#include "engine/backend/sdl/LookDraw.h"
#include "engine/backend/sdl/ShapeGeometry.h"
#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"

namespace engine::sdl {

namespace {

constexpr Color kBarGreen{0.33f, 0.80f, 0.07f, 1};

// One sprite or mesh waiting to be drawn: its sort keys first, then what drawItem needs. The
// pointers are borrowed from the component and last only for one DrawScene call.
struct Item {
    int rank;
    int order;
    float z;
    std::size_t sequence;
    const GameObject* object;
    const std::string* name;
    const Material* material;
    Color tint;
    float imageSize = 1;  // the image's own size in world units at scale 1
};

// The engine keeps Euler angles per object; the turn on screen is the sum of the z angles up
// the parent chain, and a half turn about x or y mirrors the image.
struct Pose {
    float degrees = 0;
    bool mirrorX = false, mirrorY = false;
};
Pose poseOf(const GameObject& o) {
    Pose p;
    float ax = 0, ay = 0;
    for (const GameObject* g = &o; g; g = g->transform.parent()) {
        p.degrees += g->transform.localEulerAngles.z;
        ax += g->transform.localEulerAngles.x;
        ay += g->transform.localEulerAngles.y;
    }
    const float toRad = std::numbers::pi_v<float> / 180;
    // The cosine is -1 at a half turn and 1 at a full one, so two half turns up the chain cancel
    // out. The small margin keeps rounding errors at a quarter turn, where the cosine is about 0,
    // from flipping the image.
    p.mirrorX = std::cos(ay * toRad) < -0.01f;
    p.mirrorY = std::cos(ax * toRad) < -0.01f;
    return p;
}

// Weighted brightness, with green counting most: yellow scores 0.89 and is light, pure red scores
// 0.3 and is not.
bool lightColour(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.6f; }

void drawItem(const Item& it, DrawContext& ctx) {
    const GameObject& o = *it.object;
    const Vec3 pos = o.transform.position();
    const Vec3 scale = o.transform.lossyScale();
    const Vec3 at = ctx.camera->WorldToScreenPoint(pos);
    // whole pixels, so a shape that shrinks slowly is redrawn once per pixel, not every frame
    const float unit = ctx.pixelsPerUnit * it.imageSize;
    // At 50 pixels per unit, an image size of 2 and a scale of 0.5 give 50 pixels. The sign of the
    // scale is dropped here and returns as a flip below.
    const float w = std::round(std::abs(scale.x) * unit), h = std::round(std::abs(scale.y) * unit);
    if (w < 1 || h < 1 || it.tint.a <= 0) return;
    const Pose pose = poseOf(o);
    // Either a negative scale or a half turn mirrors the image; both together cancel, hence the
    // "not equal".
    Placement place{at.x, at.y, pose.degrees, (scale.x < 0) != pose.mirrorX, (scale.y < 0) != pose.mirrorY};

    // A material with "_Cutoff" is drawn as a timer bar and needs no look. Without a "_Color" of
    // its own it is filled green, whatever the renderer's tint.
    if (it.material->floats.contains("_Cutoff")) {
        const Color fill = it.material->colors.contains("_Color") ? it.tint : kBarGreen;
        ctx.painter.Draw(BuildTimerBar(fill, TimerFill(it.material->GetFloat("_Cutoff")), w, h), place);
        return;
    }
    // The look is named by the sprite or mesh, failing that by the material, and last by the
    // object itself.
    const std::string& name = it.name->empty() ? it.material->name : *it.name;
    DrawLook(ctx, name.empty() ? o.name : name, it.tint, w, h, place);
}

// A playing effect: a ring of small sparks, each wearing the effect's look, that twinkle in
// place.
void drawParticles(const ParticleSystem& ps, const World& world, DrawContext& ctx) {
    const GameObject& o = ps.gameObject();
    const Vec3 at = ctx.camera->WorldToScreenPoint(o.transform.position());
    const Vec3 scale = o.transform.lossyScale();
    // At least 12 pixels, so the effect of a tiny object can still be seen.
    const float r = std::max(12.0f, std::abs(scale.x) * ctx.pixelsPerUnit * 0.5f);
    const auto t = static_cast<float>(world.time.unscaledTime);
    for (int i = 0; i < 8; ++i) {
        // Eight sparks 45 degrees apart; the time term slowly turns the whole ring.
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4 + t * 1.5f;
        // a few whole sizes, so the sparks reuse their cached pictures
        const int step = static_cast<int>(t * 6 + static_cast<float>(i)) % 4;
        // Adding i to the step gives neighbouring sparks different sizes. For r = 50 the four
        // sizes are 11, 14, 17 and 20 pixels, and the opacity rises with them from 0.55 to 1.
        const float s = std::round(r * (0.22f + 0.06f * static_cast<float>(step)));
        DrawLook(ctx, ps.look(), {1, 1, 1, 0.55f + 0.15f * static_cast<float>(step)}, s, s,
                 {at.x + std::cos(a) * r * 0.8f, at.y + std::sin(a) * r * 0.8f});
    }
}

void drawTextMesh(const TextMesh& t, DrawContext& ctx) {
    if (t.text.empty()) return;
    const GameObject& o = t.gameObject();
    const Vec3 at = ctx.camera->WorldToScreenPoint(o.transform.position());
    TextStyle style;
    style.bold = true;
    style.color = t.color;
    // Follows the object's height on screen, held between 9 and 120 pixels so the text stays
    // readable and its size bounded.
    style.pixels = static_cast<int>(
        std::clamp(t.characterSize * std::abs(o.transform.lossyScale().y) * ctx.pixelsPerUnit * 0.5f, 9.0f, 120.0f));
    // Light text gets an outline of a twelfth of its size, 4 pixels at 48, and never under 1; dark
    // text gets none.
    style.outline = lightColour(t.color) ? std::max(1.0f, static_cast<float>(style.pixels) / 12) : 0;
    // Lines broken with '\n' stack, the block centred where one line would be.
    std::vector<std::string_view> lines;
    // The piece is stored before the test for a break, so text without '\n' gives one line and a
    // trailing '\n' an empty last one. The views point into t.text, which outlives them.
    for (std::string_view rest = t.text;;) {
        const auto cut = rest.find('\n');
        lines.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    const float lineHeight = static_cast<float>(ctx.text.Measure("Ag", style).y);
    // Three lines of 20 pixels start 20 above the centre, which puts the middle line on it.
    float y = at.y - lineHeight * static_cast<float>(lines.size() - 1) / 2;
    for (std::string_view line : lines) {
        // An empty line draws nothing but still takes up its height.
        if (!line.empty()) ctx.text.Draw(line, at.x, y, style);
        y += lineHeight;
    }
}

}  // namespace

void DrawScene(const World& world, DrawContext& ctx) {
    std::vector<Item> items;
    std::vector<const TextMesh*> texts;
    std::vector<const ParticleSystem*> effects;
    std::size_t seq = 0;
    for (const GameObject* o : world.objects()) {
        if (!o->activeInHierarchy()) continue;
        const float z = o->transform.position().z;
        for (const auto& c : o->components()) {
            if (!c->enabled) continue;
            // Counts enabled components in world order; the number settles ties in the sort below.
            ++seq;
            if (const auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
                // A timer bar is drawn without an image, so "_Cutoff" keeps a sprite with no name
                // in the list.
                if (s->sprite.empty() && !s->material.floats.contains("_Cutoff")) continue;  // no image, nothing drawn
                const Color tint = s->material.colors.contains("_Color")
                                       ? Tinted(s->color, s->material.GetColor("_Color"))
                                       : s->color;
                items.push_back(
                    {LayerRank(s->sortingLayer), s->sortingOrder, z, seq, o, &s->sprite, &s->material, tint, s->imageSize});
            } else if (const auto* m = dynamic_cast<const MeshRenderer*>(c.get())) {
                items.push_back({LayerRank(m->sortingLayer), m->sortingOrder, z, seq, o, &m->mesh, &m->material,
                                 m->material.GetColor("_Color")});
            } else if (const auto* t = dynamic_cast<const TextMesh*>(c.get())) {
                texts.push_back(t);
            } else if (const auto* p = dynamic_cast<const ParticleSystem*>(c.get()); p && p->isPlaying()) {
                effects.push_back(p);
            }
        }
    }
    // Later items paint over earlier ones. Sequence numbers are unique, so no two items compare
    // equal and the order cannot flicker between frames of an unchanged world.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther from the camera first
        return a.sequence < b.sequence;
    });
    for (const Item& it : items) drawItem(it, ctx);
    for (const ParticleSystem* p : effects) drawParticles(*p, world, ctx);
    // Texts are sorted by sorting order alone; the stable sort leaves equal ones in world order.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const TextMesh* a, const TextMesh* b) { return a->sortingOrder < b->sortingOrder; });
    for (const TextMesh* t : texts) drawTextMesh(*t, ctx);
}

}  // namespace engine::sdl
