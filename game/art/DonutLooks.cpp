/*
 * Fills the look book with the donut kitchen's donuts, shakes, bins, fryers and trays. The donut
 * and shake builders take a state as a number (bowl or stage) and add parts to a base shape, so
 * every state of one item keeps the same foundation. AddDonutLooks then loops over levels, bowls
 * and finishes and builds each key from the same numbers it passes to the builders, so a key's
 * text and its look must change together.
 */
#include "game/art/ArtTables.h"

#include <array>
#include <cmath>

namespace game::art {

namespace p = palette;

namespace {

// A donut: its dough ring, then its glaze, then the sprinkles of a bowl level (0 none), then
// what it is glazed with. The bowl levels differ in how many sprinkles and in how many
// colours, so they tell apart at an order icon's size: white; white, blue and yellow; all
// colours, denser.
Look donut(Color dough, Color glaze, int bowl, const std::string& flavour) {
    Look l{{LookPart{.shape = Shape::Ring, .color = dough, .y = 0.08f, .w = 0.9f, .h = 0.8f, .hole = 0.34f}}};
    // A glaze with zero alpha means no glaze. The glaze ring is smaller outside than the dough and
    // has a larger hole, so dough shows along both edges.
    if (glaze.a > 0)
        l.parts.push_back(LookPart{.shape = Shape::Ring, .color = glaze, .y = 0.1f, .w = 0.78f, .h = 0.66f,
                                   .hole = 0.48f, .outlined = false});
    static constexpr std::array<Color, 5> kDots{
        {{1, 1, 1, 1}, {0.3f, 0.7f, 0.95f, 1}, {1, 0.85f, 0.2f, 1}, {0.4f, 0.85f, 0.4f, 1}, {0.95f, 0.35f, 0.35f, 1}}};
    // Bowls 1, 2 and 3 give 6, 9 and 12 sprinkles; bowl 0 gives none, so the colour count chosen
    // for it is never used.
    const int count = bowl == 0 ? 0 : 3 + 3 * bowl;
    const int colours = bowl == 1 ? 1 : bowl == 2 ? 3 : 5;
    for (int i = 0; i < count; ++i) {
        // Sprinkles go evenly round the ring, alternating between two radii so they look
        // scattered. For bowl 2, i = 3 gives a third of a turn, radius 0.3 and colour 3 % 3 = 0,
        // white. The 0.85 flattens the circle to match the glaze, whose height is about 0.85 of
        // its width.
        const float a = 6.2832f * static_cast<float>(i) / static_cast<float>(count);
        const float r = i % 2 ? 0.3f : 0.25f;
        l.parts.push_back(Flat(Shape::Capsule, kDots[static_cast<std::size_t>(i % colours)], std::cos(a) * r,
                               0.1f + std::sin(a) * r * 0.85f, 0.15f, 0.06f));
    }
    return flavour.empty() ? l : WithBadges(l, {flavour});
}

// A shake glass, footed unlike the cola's tumbler: empty in the juicer, then filled in its
// flavour, then tall with cream.
Look shake(Color drink, const std::string& flavour, int stage, Color foot = p::glass) {
    // y is worked back from the rim, so the glass grows downward as well as up: stages 0 and 1
    // span -0.30 to 0.42, stage 2 spans -0.38 to 0.48. The stem reaches up to -0.26, so it meets
    // the glass in both sizes.
    const float h = stage == 2 ? 0.86f : 0.72f, y = 0.5f - h / 2 - (stage == 2 ? 0.02f : 0.08f);
    Look l{{Fill(Shape::Ellipse, foot, 0, -0.44f, 0.52f, 0.12f), Fill(Shape::Box, foot, 0, -0.34f, 0.1f, 0.16f, 0.3f),
            Fill(Shape::Cup, p::glass, 0, y, 0.54f, h)}};
    if (stage > 0) {
        // The drink starts 0.03 above the glass's bottom and takes 82% of its height. At stage 1
        // that is about -0.27 to 0.32, and the straw starts at 0.25, below the surface.
        const float fill = h * 0.82f;
        l.parts.push_back(Flat(Shape::Cup, drink, 0, y - h / 2 + fill / 2 + 0.03f, 0.47f, fill));
        l.parts.push_back(Flat(Shape::Box, p::red, 0.1f, y + h / 2 - 0.02f, 0.06f, 0.3f, 0.5f));
    }
    // Added after the straw, so the cream covers the part of it at the rim.
    if (stage == 2) l.parts.push_back(Fill(Shape::Dome, p::cream, 0, y + h / 2 - 0.04f, 0.56f, 0.2f));
    return flavour.empty() ? l : WithBadges(l, {flavour});
}

Look fryer(Color body, Color trim) {
    return {{Fill(Shape::Box, body, 0, 0, 1, 1, 0.12f), Flat(Shape::Box, p::oil, 0, 0.08f, 0.8f, 0.55f, 0.1f),
             Flat(Shape::Box, {1, 1, 1, 0.25f}, 0, 0.08f, 0.7f, 0.04f, 0.5f), Flat(Shape::Box, trim, 0, -0.38f, 0.9f, 0.12f, 0.4f)}};
}
Look tray(Color rim) {
    return {{Fill(Shape::Box, rim, 0, 0, 1, 0.8f, 0.15f), Flat(Shape::Box, {0.96f, 0.93f, 0.88f, 1}, 0, 0, 0.88f, 0.62f, 0.12f)}};
}

}  // namespace

// The donut restaurant: a pale raw ring fries golden (or black); a glaze colours it, sprinkles
// dot it, and its badge names the glaze; shakes differ by colour and by their badge.
void AddDonutLooks(LookBook& book) {
    // Zero alpha makes donut() skip the glaze ring.
    constexpr Color none{0, 0, 0, 0};
    book["donut_raw"] = donut(p::dough, none, 0, "");
    book["donut_fried"] = donut(p::golden, none, 0, "");
    book["donut_burnt"] = Plus(donut(p::burnt, none, 0, ""), {Icon("💨", 0.3f, 0.32f, 0.45f)});
    for (int level = 1; level <= 3; ++level) {
        const std::string l = std::to_string(level);
        book["donut_choco_" + l] = WithStars(donut(p::golden, p::chocolate, 0, "🍫"), level);
        book["donut_strawberry_" + l] = WithStars(donut(p::golden, p::strawberry, 0, "🍓"), level);
        for (int bowl = 1; bowl <= 3; ++bowl) {
            // The bowl comes before the level in the key: bowl 2 at level 3 gives
            // donut_choco_dots_bowl2_3. The sprinkles show the bowl and the stars show the level.
            const std::string b = "_bowl" + std::to_string(bowl) + "_" + l;
            book["donut_choco_dots" + b] = WithStars(donut(p::golden, p::chocolate, bowl, "🍫"), level);
            book["donut_strawberry_dots" + b] = WithStars(donut(p::golden, p::strawberry, bowl, "🍓"), level);
        }
    }
    const struct {
        const char* stem;
        Color drink;
        const char* icon;
    } shakes[] = {{"shake_vanilla", p::vanilla, "🍦"}, {"shake_fruit", p::strawberry, "🍓"}, {"shake_wafer", {0.80f, 0.62f, 0.42f, 1}, "🧇"}};
    for (const auto& s : shakes) {
        // Stage 0 draws no drink, so the three _glass looks differ only by their badge.
        book[std::string(s.stem) + "_glass"] = shake(s.drink, s.icon, 0);
        book[s.stem] = shake(s.drink, s.icon, 1);
        book[std::string(s.stem) + "_tall"] = shake(s.drink, s.icon, 2);
    }

    AddFinishes(book, "donut_bin", [](int t) {
        return Plus(BinLook({}, t), {LookPart{.shape = Shape::Ring, .color = p::dough, .y = 0.12f, .w = 0.6f, .h = 0.4f, .hole = 0.35f}});
    });
    AddFinishes(book, "chocolate_bowl", [](int t) {
        return Look{{Fill(Shape::Dome, Finish(t), 0, -0.1f, 0.95f, 0.7f), Flat(Shape::Ellipse, p::chocolate, 0, 0.2f, 0.8f, 0.2f),
                     Icon("🍫", 0, -0.15f, 0.45f)}};
    });
    AddFinishes(book, "strawberry_bowl", [](int t) {
        return Look{{Fill(Shape::Dome, Finish(t), 0, -0.1f, 0.95f, 0.7f), Flat(Shape::Ellipse, p::strawberry, 0, 0.2f, 0.8f, 0.2f),
                     Icon("🍓", 0, -0.15f, 0.45f)}};
    });
    AddFinishes(book, "choco_sprinkles_bin", [](int t) { return Plus(BinLook({"🍫"}, t), {Icon("✨", 0.3f, 0.3f, 0.35f)}); });
    AddFinishes(book, "strawberry_sprinkles_bin", [](int t) { return Plus(BinLook({"🍓"}, t), {Icon("✨", 0.3f, 0.3f, 0.35f)}); });
    AddFinishes(book, "fruit_bowl", [](int t) { return BinLook({"🍓", "🍌"}, t); });
    AddFinishes(book, "wafer_box", [](int t) { return BinLook({"🧇"}, t); });
    AddFinishes(book, "juicer", [](int t) { return MachineLook({0.95f, 0.55f, 0.65f, 1}, "🥛", t); });
    // The finish goes to the foot alone; the vanilla colour is not drawn at stage 0.
    AddFinishes(book, "glass_shake", [](int t) { return shake(p::vanilla, "", 0, Finish(t)); });
    const Color steel = p::steel, gold = p::gold;
    // Basic pieces are numbered to 2, steel to 3 and gold to 4. The number changes only the key:
    // pieces of one finish look the same.
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        if (i <= 2) book["fryer_basic_" + n] = fryer(p::darkSteel, p::iron);
        if (i <= 3) book["fryer_steel_" + n] = fryer(steel, p::silver);
        // Steel and gold fryers share a steel body, so the trim strip tells them apart.
        book["fryer_gold_" + n] = fryer(steel, gold);
        if (i <= 2) book["tray_basic_" + n] = tray(p::wood);
        if (i <= 3) book["tray_steel_" + n] = tray(p::silver);
        book["tray_gold_" + n] = tray(gold);
    }
}

}  // namespace game::art
