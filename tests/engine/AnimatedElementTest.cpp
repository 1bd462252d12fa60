/*
 * Drives a panel, its plain label and its separately animated badge through entrances and exits,
 * one fixed frame at a time, and checks where they are placed and which phase they report. A move
 * begun on the panel carries the label in either scope, but carries the badge only with
 * MoveScope::WithChildren; the badge's own pop is started separately. The tests count frames
 * exactly, so the durations set in the fixture and the step counts in the tests must change
 * together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/backend/headless/Driver.h"
#include "engine/ui/AnimatedElement.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "support/EngineKit.h"

namespace {

using engine::AnimatedElement;
using engine::MoveFrom;
using engine::MoveScope;
using engine::ScreenRect;
using enginetest::kFrame;
using Phase = AnimatedElement::Phase;

// A panel that slides in from the left in 0.5 s, with a plain label inside it and a badge
// inside it that has a move of its own.
class AnimatedElementTest : public ::testing::Test {
protected:
    // The pointers are filled while LoadBuilt runs the builder, and the objects they point to
    // belong to world. With the real clock off, time passes only through Step. The label rests at
    // x 600 and the panel at 640, which gives the offset of -40 that the tests look for.
    AnimatedElementTest() {
        world.realClock = false;
        enginetest::LoadBuilt(world, [this](engine::World& w) {
            engine::GameObject& p = w.CreateObject("Panel");
            p.AddComponent<engine::RectTransform>(640, 400, 600, 400);
            panel = &p.AddComponent<AnimatedElement>();
            // 0.5 s is 15 frames of 1/30 s, and Linear makes each frame an equal share of the way.
            panel->entrance = {MoveFrom::Left, 1, engine::Easing::Linear, 0.5f};
            engine::GameObject& l = w.CreateObject("Label", &p);
            label = &l.AddComponent<engine::RectTransform>(600, 350, 200, 50);
            engine::GameObject& b = w.CreateObject("Badge", &p);
            b.AddComponent<engine::RectTransform>(800, 300, 100, 100);
            badge = &b.AddComponent<AnimatedElement>();
            // No direction and a start at no size: the badge pops at its own place, in 0.3 s or 9
            // frames.
            badge->entrance = {MoveFrom::None, 0, engine::Easing::Back, 0.3f};
        });
    }
    // Takes any component whose object has a RectTransform, which is dereferenced without a check.
    // The x and y it returns are the centre of the rectangle, not a corner.
    static ScreenRect placed(const engine::Component& c) {
        return engine::PlacedRect(*c.gameObject().GetComponent<engine::RectTransform>());
    }

    engine::World world;
    AnimatedElement* panel = nullptr;
    AnimatedElement* badge = nullptr;
    engine::RectTransform* label = nullptr;
};

TEST_F(AnimatedElementTest, MovesInWithItsChildrenWhileTheGameIsFrozen) {
    world.time.timeScale = 0;
    EXPECT_EQ(panel->phase(), Phase::Out);
    // The panel is 600 wide, so its centre plus 300 is its right edge.
    EXPECT_LT(placed(*panel).x + 300, 0) << "it waits wholly off the screen";
    EXPECT_FLOAT_EQ(placed(*label).x - placed(*panel).x, -40) << "its children wait with it";

    panel->MoveIn(MoveScope::WithChildren);
    float lastX = placed(*panel).x;
    for (int frame = 1; frame <= 15; ++frame) {
        world.Step(kFrame);
        const float x = placed(*panel).x;
        EXPECT_GT(x, lastX) << "frame " << frame;
        EXPECT_NEAR(placed(*label).x - x, -40, 1e-3) << "frame " << frame;
        EXPECT_EQ(panel->phase(), frame < 15 ? Phase::MovingIn : Phase::In) << "frame " << frame;
        lastX = x;
    }
    EXPECT_FLOAT_EQ(placed(*panel).x, 640);
    EXPECT_FLOAT_EQ(placed(*label).x, 600);
    EXPECT_DOUBLE_EQ(world.time.time, 0) << "no game time passed";
}

TEST_F(AnimatedElementTest, AloneLeavesAnimatedChildrenToTheirOwnMovesAndChildMovesCompose) {
    // Showing an element applies startsOut, and the badge has been waiting out since the load. The
    // panel is therefore hidden and shown once more after the flag changes.
    badge->startsOut = false;
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    panel->MoveIn(MoveScope::Alone);
    world.Step(kFrame);
    EXPECT_EQ(panel->phase(), Phase::MovingIn);
    EXPECT_FLOAT_EQ(placed(*badge).x, 800) << "an animated child stays for its own move";
    EXPECT_FLOAT_EQ(placed(*badge).y, 300);
    EXPECT_FLOAT_EQ(placed(*label).x - placed(*panel).x, -40) << "a plain child is part of the panel";

    // the badge shrinks away at its place while the panel, now carrying its children, moves out
    enginetest::Steps(world, 14);
    // One step above and these 14 make the panel's 15, so it stands at its place and its offset
    // starts from zero.
    badge->MoveOut(MoveScope::Alone);
    panel->MoveOut(MoveScope::WithChildren);
    world.Step(kFrame);
    const ScreenRect b = placed(*badge);
    const AnimatedElement::Pose own = badge->pose();
    EXPECT_FLOAT_EQ(b.width, 100 * own.scale);
    EXPECT_FLOAT_EQ(b.x, 800 + panel->pose().dx) << "the badge scales about its own centre and moves with the panel";
    // With the step above this makes 16 frames, enough for the panel's 15 and the badge's 9.
    enginetest::Steps(world, 15);
    EXPECT_EQ(panel->phase(), Phase::Out);
    EXPECT_EQ(badge->phase(), Phase::Out);
    // Off the screen the panel has moved more than 940 left (640 + 300), which takes the badge's
    // centre from 800 to below -140.
    EXPECT_LT(placed(*badge).x, 0);
}

TEST_F(AnimatedElementTest, TurningBackMidwayStartsFromThePointReached) {
    panel->MoveIn(MoveScope::WithChildren);
    // 6 of 15 frames is 0.4 of the way in, so the way back takes 6 frames as well, not the full
    // 15.
    enginetest::Steps(world, 6);
    const float reached = panel->placement();
    const float x = placed(*panel).x;
    panel->MoveOut(MoveScope::WithChildren);
    EXPECT_FLOAT_EQ(panel->placement(), reached);
    EXPECT_FLOAT_EQ(placed(*panel).x, x);
    enginetest::Steps(world, 5);
    EXPECT_EQ(panel->phase(), Phase::MovingOut);
    world.Step(kFrame);
    EXPECT_EQ(panel->phase(), Phase::Out) << "back out in the time it had gone in";

    // The phase is read with no step between, so a move begun again would show as MovingOut here.
    panel->MoveOut(MoveScope::WithChildren);
    EXPECT_EQ(panel->phase(), Phase::Out) << "out already: nothing moves";
    panel->MoveIn(MoveScope::WithChildren);
    enginetest::Steps(world, 15);
    panel->MoveIn(MoveScope::WithChildren);
    EXPECT_EQ(panel->phase(), Phase::In) << "in already: nothing moves";
}

TEST_F(AnimatedElementTest, EachDirectionWaitsOutOfSightOnScreensOfAnyShape) {
    struct Case {
        MoveFrom from;
        int screenWidth, screenHeight;
    } cases[] = {
        {MoveFrom::Left, 1280, 800},  {MoveFrom::Right, 1280, 800}, {MoveFrom::Top, 1280, 800},
        {MoveFrom::Bottom, 1280, 800}, {MoveFrom::Left, 2400, 800},  {MoveFrom::Right, 2400, 800},
        {MoveFrom::Top, 1280, 1600},  {MoveFrom::Bottom, 1280, 1600},
    };
    for (const Case& c : cases) {
        // The panel has waited out since the load. No step follows these changes, so its waiting
        // place must fit the new screen and direction at once.
        world.screen = {c.screenWidth, c.screenHeight};
        panel->entrance.direction = c.from;
        const ScreenRect r = panel->gameObject().GetComponent<engine::RectTransform>()->OnScreen();
        // Being past any one edge is enough. Half the size is added or taken off because x and y
        // are the centre; on the 2400 wide screen, a panel waiting at the right needs its left
        // edge beyond 2400.
        const bool outOfSight = r.x + r.width / 2 < 0 || r.x - r.width / 2 > static_cast<float>(c.screenWidth) ||
                                r.y + r.height / 2 < 0 || r.y - r.height / 2 > static_cast<float>(c.screenHeight);
        EXPECT_TRUE(outOfSight) << static_cast<int>(c.from) << " on " << c.screenWidth << "x" << c.screenHeight;
    }
}

TEST_F(AnimatedElementTest, ScaleAndEasingSettle) {
    // The panel arrives first, so that only the badge's own move affects the sizes measured below.
    panel->MoveIn(MoveScope::Alone);
    enginetest::Steps(world, 15);
    EXPECT_FLOAT_EQ(placed(*badge).width, 0) << "a badge that pops waits at no size";
    badge->MoveIn(MoveScope::Alone);
    // The overshoot comes partway through the 9 frames and is gone by the last, so the largest
    // width has to be gathered as they pass.
    float widest = 0;
    for (int i = 0; i < 9; ++i) {
        world.Step(kFrame);
        widest = std::max(widest, placed(*badge).width);
    }
    EXPECT_EQ(badge->phase(), Phase::In);
    EXPECT_GT(widest, 100) << "Back overshoots";
    EXPECT_FLOAT_EQ(placed(*badge).width, 100);
    EXPECT_FLOAT_EQ(placed(*badge).x, 800);

    // Each curve must meet 0 and 1 at its ends, or an element would jump when its move starts or
    // settle off its place.
    for (engine::Easing e : {engine::Easing::Linear, engine::Easing::EaseIn, engine::Easing::EaseOut,
                             engine::Easing::EaseInOut, engine::Easing::Back}) {
        EXPECT_FLOAT_EQ(engine::Ease(e, 0), 0);
        EXPECT_FLOAT_EQ(engine::Ease(e, 1), 1);
    }
}

TEST_F(AnimatedElementTest, ShowingAgainWaitsOutUnlessItStandsAtItsPlace) {
    panel->MoveIn(MoveScope::WithChildren);
    enginetest::Steps(world, 15);
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    EXPECT_EQ(panel->phase(), Phase::Out);
    EXPECT_EQ(badge->phase(), Phase::Out);

    // Only the badge's flag changes, so the second showing keeps it in where the first sent it
    // out.
    badge->startsOut = false;
    badge->MoveIn(MoveScope::Alone);
    enginetest::Steps(world, 9);
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    EXPECT_EQ(badge->phase(), Phase::In);
}

TEST_F(AnimatedElementTest, ButtonsAnswerWhereTheyStandAndTheReportShowsTheMove) {
    world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    auto& button = label->gameObject().AddComponent<engine::Button>();
    button.target = panel->gameObjectRef();
    button.method = "Nothing";  // a press is enough: it selects the button

    // This tap goes to the label's resting place; the next one is aimed at the label by name.
    engine::QueueTapAt(world, 600, 350);
    world.Step(kFrame);
    EXPECT_FALSE(world.currentSelected) << "out of sight, it is not at its place";
    ASSERT_TRUE(engine::QueueTap(world, "Label"));
    world.Step(kFrame);
    EXPECT_FALSE(world.currentSelected) << "nor can it be touched where it waits";
    panel->MoveIn(MoveScope::WithChildren);
    // The tap is handled in frame 14 of 15, the last one in which the panel is still moving.
    enginetest::Steps(world, 13);
    ASSERT_TRUE(engine::QueueTap(world, "Label"));
    world.Step(kFrame);
    EXPECT_FALSE(world.currentSelected) << "nor on its way in";
    nlohmann::json report = engine::ReportWorld(world);
    const auto labelReport = std::find_if(report["objects"].begin(), report["objects"].end(),
                                          [](const nlohmann::json& o) { return o["name"] == "Label"; });
    ASSERT_NE(labelReport, report["objects"].end());
    EXPECT_TRUE(labelReport->contains("at"));

    // Frame 15 ends the move, so the next tap finds the button at its place.
    enginetest::Steps(world, 1);
    ASSERT_TRUE(engine::QueueTap(world, "Label"));
    world.Step(kFrame);
    EXPECT_EQ(world.currentSelected, label->gameObjectRef());
    // labelReport points into the old report and must not be used after this assignment.
    report = engine::ReportWorld(world);
    for (const nlohmann::json& o : report["objects"]) {
        if (o["name"] == "Badge") continue;  // it has not popped in
        EXPECT_FALSE(o.contains("at")) << o["name"];
        if (o["name"] == "Panel") {
            EXPECT_EQ(o["motion"]["phase"], "in");
        }
    }
}

}  // namespace
