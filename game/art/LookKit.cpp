/*
 * Builds single parts, and adds badges, stars or extra parts to a whole look. The look builders
 * take their base by value and append to that copy, so one base can serve several variants.
 */
#include "game/art/LookKit.h"

#include <utility>

namespace game::art {

LookPart Icon(std::string icon, float x, float y, float size) {
    LookPart p;
    p.icon = std::move(icon);
    p.x = x, p.y = y, p.w = size, p.h = size;
    return p;
}

LookPart Fill(Shape shape, Color color, float x, float y, float w, float h, float round) {
    LookPart p;
    p.shape = shape;
    p.color = color;
    p.x = x, p.y = y, p.w = w, p.h = h;
    p.round = round;
    return p;
}

LookPart Flat(Shape shape, Color color, float x, float y, float w, float h, float round) {
    // Going through Fill keeps both builders' geometry the same; only the rim differs.
    LookPart p = Fill(shape, color, x, y, w, h, round);
    p.outlined = false;
    return p;
}

LookPart Words(std::string text, Color color, float x, float y, float w, float h) {
    LookPart p;
    p.text = std::move(text);
    p.color = color;
    p.x = x, p.y = y, p.w = w, p.h = h;
    return p;
}

Look WithBadges(Look base, const std::vector<std::string>& toppings) {
    const auto n = static_cast<float>(toppings.size());
    // Three badges shrink to 0.34 and sit at about -0.35, 0 and 0.35; two stay at 0.42, at about
    // -0.21 and 0.21.
    const float size = n > 2 ? 0.34f : 0.42f, gap = size * 1.02f;
    float x = -(n - 1) * gap / 2;
    for (const std::string& t : toppings) {
        // The disc goes in just before its icon; darkOliveBadges relies on that pairing.
        base.parts.push_back(Fill(Shape::Ellipse, {1, 1, 1, 0.95f}, x, -0.5f + size / 2, size, size));
        base.parts.push_back(Icon(t, x, -0.5f + size / 2, size * 0.82f));
        x += gap;
    }
    return base;
}

Look WithStars(Look base, int level) {
    // Level 3 gives stars at x 0.4 and 0.2, level 2 one at 0.4, level 1 or less none.
    for (int i = 0; i + 1 < level; ++i)
        base.parts.push_back(Fill(Shape::Star, {1.0f, 0.8f, 0.1f, 1}, 0.4f - 0.2f * static_cast<float>(i), 0.4f,
                                  0.2f, 0.2f));
    return base;
}

Look Plus(Look base, std::initializer_list<LookPart> more) {
    base.parts.insert(base.parts.end(), more);
    return base;
}

}  // namespace game::art
