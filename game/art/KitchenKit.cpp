/*
 * Builds the looks kitchen tables share (bins, machines and sausages), each returned as fresh
 * parts the caller may extend, with Finish turning an upgrade tier into the colour bins and
 * machines wear.
 */
#include "game/art/ArtTables.h"

#include <utility>
#include <vector>

namespace game::art {

namespace p = palette;

Color Finish(int tier) {
    // Tier 0 is wood, and so is a number outside 0 to 2.
    switch (tier) {
        case 1: return p::silver;
        case 2: return p::gold;
        default: return p::wood;
    }
}

Look BinLook(const std::vector<std::string>& icons, int tier) {
    Look l{{Fill(Shape::Box, Finish(tier), 0, -0.12f, 0.96f, 0.72f, 0.15f),
            Flat(Shape::Box, {0, 0, 0, 0.18f}, 0, 0.2f, 0.86f, 0.1f, 0.4f)}};
    const auto n = static_cast<float>(icons.size());
    // Centres the row: three icons sit at -0.44, 0 and 0.44. An empty list skips the loop and
    // leaves a bare bin, which the sauce bin builds on.
    float x = -(n - 1) * 0.22f;
    for (const std::string& i : icons) {
        l.parts.push_back(Icon(i, x, 0.08f, n > 1 ? 0.55f : 0.72f));
        x += 0.44f;
    }
    return l;
}

std::vector<LookPart> SausageParts(float x, float y, float w) {
    return {Fill(Shape::Capsule, {0.72f, 0.30f, 0.18f, 1}, x, y, w, w * 0.3f),
            Flat(Shape::Capsule, {1, 1, 1, 0.35f}, x, y + w * 0.05f, w * 0.7f, w * 0.07f)};
}

std::vector<LookPart> SausageSlices(float x, float y, float w) {
    std::vector<LookPart> out;
    // Everything scales with w: at 0.6 a slice is 0.18 wide and the first lies 0.162 left of x.
    const float d = w * 0.3f;
    for (const auto& [sx, sy] : {std::pair{-0.27f, 0.12f}, std::pair{0.27f, 0.14f}, std::pair{0.0f, -0.02f},
                                 std::pair{-0.16f, -0.26f}, std::pair{0.2f, -0.24f}, std::pair{0.02f, 0.32f}}) {
        out.push_back(Fill(Shape::Ellipse, {0.70f, 0.16f, 0.14f, 1}, x + sx * w, y + sy * w, d, d * 0.9f));
        out.push_back(Flat(Shape::Ellipse, {0.95f, 0.62f, 0.55f, 1}, x + sx * w + d * 0.12f, y + sy * w + d * 0.1f,
                           d * 0.22f, d * 0.2f));
    }
    return out;
}

Look MachineLook(Color body, const std::string& icon, int tier) {
    // Only the top band changes with the tier; the body keeps the caller's colour.
    return {{Fill(Shape::Box, body, 0, 0, 0.9f, 1, 0.14f), Flat(Shape::Box, Finish(tier), 0, 0.42f, 0.9f, 0.14f, 0.3f),
             Flat(Shape::Box, p::glass, 0, 0.05f, 0.62f, 0.42f, 0.15f), Icon(icon, 0, 0.05f, 0.42f),
             Flat(Shape::Box, p::iron, 0, -0.32f, 0.5f, 0.08f, 0.3f)}};
}

}  // namespace game::art
