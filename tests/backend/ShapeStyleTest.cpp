/*
 * Checks how an object's name becomes a drawn shape: StyleForName picks kind, colours and label
 * from the words in the name, and BuildShape turns a style, tint and size into coloured outlines
 * around the origin. It also covers the timer bar's fill and the ranking of sorting layers. No
 * window is opened, as the results are plain values and points.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/ShapeGeometry.h"
#include "engine/backend/sdl/ShapeStyle.h"

using engine::sdl::ShapeKind;
using engine::sdl::StyleForName;

// Several names hold more than one known word, which fixes which word wins: "PizzaOven" is an
// oven, "ColaGlass" a glass and "ColaMachine" a machine. "TABLE" shows that capitals do not matter
// there, and "Wibble", which matches nothing, falls back to a box.
TEST(ShapeStyle, NameWordsPickTheShape) {
    const struct {
        const char* name;
        ShapeKind kind;
    } cases[] = {
        {"customer_head", ShapeKind::Ellipse},   {"J_arm_left", ShapeKind::Capsule},
        {"customer_hair", ShapeKind::Dome},      {"bubble", ShapeKind::Bubble},
        {"bar_bg", ShapeKind::Bar},              {"Product_01_L1_Burger", ShapeKind::Stack},
        {"BunTop", ShapeKind::Dome},             {"BunBottom", ShapeKind::Box},
        {"Sausage", ShapeKind::Capsule},         {"DoPro_02_L1_Donut", ShapeKind::Donut},
        {"glaze_pink", ShapeKind::Ring},         {"PizPro_01_L1_Pizza", ShapeKind::Pizza},
        {"ColaGlass", ShapeKind::Glass},         {"Plate01", ShapeKind::Plate},
        {"Grill02", ShapeKind::Grill},           {"Fryer", ShapeKind::Fryer},
        {"PizzaOven", ShapeKind::Oven},          {"ColaMachine", ShapeKind::Machine},
        {"TomatoBin", ShapeKind::Bin},           {"Trash", ShapeKind::Trash},
        {"Car_Blue", ShapeKind::Car},            {"Seat03", ShapeKind::Seat},
        {"TABLE", ShapeKind::Table},             {"like_thumb", ShapeKind::Heart},
        {"Coin", ShapeKind::Coin},               {"PausePanel", ShapeKind::Box},
        {"Wibble", ShapeKind::Box},
    };
    for (const auto& c : cases) EXPECT_EQ(StyleForName(c.name).kind, c.kind) << c.name;
}

TEST(ShapeStyle, StationsAndUnknownNamesCarryALabelFoodsDoNot) {
    EXPECT_EQ(StyleForName("Grill02").label, "Grill");
    EXPECT_EQ(StyleForName("ColaMachine").label, "Cola Machine");
    // The number and the "(Clone)" ending are both dropped from the label.
    EXPECT_EQ(StyleForName("Wibble_03(Clone)").label, "Wibble");
    EXPECT_FALSE(StyleForName("Product_01_L1_Burger").labelled);
    EXPECT_FALSE(StyleForName("customer_body").labelled);
    EXPECT_EQ(engine::sdl::ReadableLabel("Product_04_L2_ChickenBurger"), "Chicken Burger");
    // The limit cuts at a word: "Very Long Station" has 17 characters, over 14, so the label stops
    // at "Very Long".
    EXPECT_EQ(engine::sdl::ReadableLabel("VeryLongStationNameHere", 14), "Very Long");
}

TEST(ShapeStyle, ContainersShowWhatTheyHoldAndFlavoursRecolour) {
    // A bin's accent is the fill of the food it is named after, so recolouring the tomato
    // recolours its bin too.
    EXPECT_EQ(StyleForName("TomatoBin").accent, StyleForName("tomato").fill);
    EXPECT_NE(StyleForName("CheeseBin").accent, StyleForName("TomatoBin").accent);
    EXPECT_NE(StyleForName("Donut_Chocolate").accent, StyleForName("Donut_Strawberry").accent);
    EXPECT_NE(StyleForName("ChocolateShake").fill, StyleForName("StrawberryShake").fill);
}

TEST(ShapeStyle, TintMultipliesAndReachesEveryPart) {
    const engine::Color red{1, 0, 0, 1};
    const auto g = engine::sdl::BuildShape(StyleForName("customer_body"), red, 60, 80);
    ASSERT_FALSE(g.parts.empty());
    // Multiplying by a zero channel gives exactly zero, so the comparison needs no tolerance; a
    // part that ignored the tint would keep some green or blue.
    for (const auto& p : g.parts) {
        EXPECT_EQ(p.color.g, 0.0f);
        EXPECT_EQ(p.color.b, 0.0f);
    }
    // A white tint leaves the colours alone, so this isolates the alpha.
    const auto half = engine::sdl::BuildShape(StyleForName("Wibble"), {1, 1, 1, 0.5f}, 60, 80);
    EXPECT_FLOAT_EQ(half.parts[0].color.a, 0.5f);
}

// Every kind stays inside its box (outline aside), so sizes follow the object's scale.
TEST(ShapeStyle, ShapesFitTheirBox) {
    // The loop relies on Table being the last ShapeKind; a kind added after it would not be tested
    // until this bound is moved.
    for (int k = 0; k <= static_cast<int>(ShapeKind::Table); ++k) {
        engine::sdl::ShapeStyle s;
        s.kind = static_cast<ShapeKind>(k);
        for (const auto& [w, h] : {std::pair{100.0f, 40.0f}, std::pair{30.0f, 90.0f}}) {
            const auto g = engine::sdl::BuildShape(s, engine::Color::white(), w, h);
            ASSERT_FALSE(g.parts.empty()) << k;
            for (const auto& part : g.parts) {
                // A part with an inner outline needs as many points there as in the outer one.
                EXPECT_TRUE(part.inner.empty() || part.inner.size() == part.outer.size()) << k;
                for (const auto& p : part.outer) {
                    // Points are measured from the box's centre, with 5 percent of slack: for a
                    // width of 100, x may reach 52.51 either way.
                    EXPECT_LE(std::abs(p.x), w / 2 * 1.05f + 0.01f) << "kind " << k;
                    EXPECT_LE(std::abs(p.y), h / 2 * 1.05f + 0.01f) << "kind " << k;
                }
            }
        }
    }
}

TEST(ShapeStyle, TimerBarFillFollowsTheCutOff) {
    // Cut-offs outside 0 to 1 are clamped, since a timer can run slightly past its end, as 1.02
    // does.
    EXPECT_EQ(engine::sdl::TimerFill(-0.5f), 0.0f);
    EXPECT_EQ(engine::sdl::TimerFill(0.6f), 0.6f);
    EXPECT_EQ(engine::sdl::TimerFill(1.02f), 1.0f);
    // Measures the fill as the x extent of the second part. A bar with fewer than two parts has no
    // fill and counts as width 0.
    auto fillWidth = [](float fill) {
        const auto g = engine::sdl::BuildTimerBar({0, 1, 0, 1}, fill, 200, 20);
        if (g.parts.size() < 2) return 0.0f;
        float lo = 1e9f, hi = -1e9f;
        for (const auto& p : g.parts[1].outer) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
        return hi - lo;
    };
    EXPECT_EQ(fillWidth(0), 0.0f);
    EXPECT_LT(fillWidth(0.25f), fillWidth(0.75f));
    // The full fill is inset by 0.18 of the bar's height at both ends: 200 - 2 * 3.6 = 192.8.
    EXPECT_NEAR(fillWidth(1), 200 - 2 * 20 * 0.18f, 0.5f);
}

TEST(ShapeStyle, LayersGoBackgroundDefaultNamedForeground) {
    using engine::sdl::LayerRank;
    EXPECT_LT(LayerRank("Background"), LayerRank("Default"));
    // A layer name that is none of the three built-in ones ranks between Default and Foreground.
    EXPECT_LT(LayerRank("Default"), LayerRank("Table&Customer"));
    EXPECT_LT(LayerRank("Table&Customer"), LayerRank("Foreground"));
    EXPECT_EQ(LayerRank(""), LayerRank("Default"));
}
