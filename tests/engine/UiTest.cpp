/*
 * Drives UI elements with queued pointer input in a world whose real clock is switched off, so
 * time is counted in fixed steps. Input is queued first and takes effect in the next Step, where a
 * pressed button calls a method by name on the Receiver that the fixture's scene builds. The
 * Receiver's two lists then tell the tests whether a button acted and whether the pointer-down was
 * left for the scene. The two plain tests need no scene: they check the canvas-to-screen mapping
 * and the limits of value setters directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/Driver.h"
#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Answers "Hit" by name and writes down the argument; also notes whether a pointer-down was
// still there when its own per-frame step ran.
class Receiver : public engine::Behaviour<Receiver> {
public:
    Receiver() { updateSlot = -1; }
    std::vector<engine::Arg> hits;
    std::vector<bool> pointerSeen;
    // Any other name is refused with false, so a button set to a wrong method adds nothing to the
    // list.
    bool Call(std::string_view method, const engine::Arg& arg) override {
        if (method != "Hit") return false;
        hits.push_back(arg);
        return true;
    }
    void Update() override { pointerSeen.push_back(world().input.pointerDown); }
};

class UiTest : public ::testing::Test {
protected:
    // Loading the scene runs the callback at once, so both receiver members are set before a test
    // body starts. The callback writes to the fixture through its captured pointer.
    UiTest() {
        world.realClock = false;
        world.RegisterScene("Ui", 0, [this](engine::World& w) {
            w.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
            engine::GameObject& r = w.CreateObject("Receiver");
            receiver = &r.AddComponent<Receiver>();
            receiverRef = r.ref();
        });
        world.LoadSceneNow("Ui");
    }

    // The rect is a centre and a size, not a corner and a size. The target is held as an object
    // reference and the method as a string, so the press goes through Receiver::Call. Without a
    // parent the element is a root object, and hiding some other panel does not hide it.
    engine::Button& button(const std::string& name, engine::ScreenRect rect, engine::Arg arg = {},
                           engine::GameObject* parent = nullptr) {
        engine::GameObject& o = world.CreateObject(name, parent);
        o.AddComponent<engine::RectTransform>().rect = rect;
        auto& b = o.AddComponent<engine::Button>();
        b.target = receiverRef;
        b.method = "Hit";
        b.argument = std::move(arg);
        return b;
    }
    // Down and up fall in the same frame, and the step is included, so the caller can read the
    // hits and the last pointerSeen entry straight away.
    void pointerAt(float x, float y) {
        engine::QueueTapAt(world, x, y);
        world.Step(kFrame);
    }

    engine::World world;
    Receiver* receiver = nullptr;
    engine::ObjRef receiverRef;
};

TEST_F(UiTest, PressCallsTheMethodByNameWithItsArgumentAndConsumesThePointer) {
    const std::vector<engine::Arg> args = {engine::Arg{}, engine::Arg{7}, engine::Arg{std::string("Level")}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The centres are 100, 300 and 500 with a width of 120, so the buttons span 40 to 160, 240
        // to 360 and 440 to 560 and never overlap. The tap lies 50 right and 20 down from a
        // centre, within the half sizes of 60 and 30.
        const float x = 100 + 200 * static_cast<float>(i);
        engine::Button& b = button("B" + std::to_string(i), {x, 100, 120, 60}, args[i]);
        pointerAt(x + 50, 120);  // inside, near the corner
        ASSERT_EQ(receiver->hits.size(), i + 1);
        EXPECT_EQ(receiver->hits.back(), args[i]);
        EXPECT_EQ(world.currentSelected, b.gameObjectRef());
        EXPECT_FALSE(receiver->pointerSeen.back()) << "a pressed button takes the pointer from the scene";
    }
}

TEST_F(UiTest, MissedInactiveAndLockedButtonsDoNotPress) {
    engine::Button& b = button("B", {640, 400, 100, 100});
    // The button spans x from 590 to 690, so this is 10 past its right edge.
    pointerAt(700, 400);  // just outside
    EXPECT_TRUE(receiver->hits.empty());
    EXPECT_TRUE(receiver->pointerSeen.back()) << "a pointer on no element stays for the scene";

    // An inactive button neither acts nor covers: the pointer reaches the scene. This differs from
    // the locked one further down, which does not act but still takes the pointer.
    b.gameObject().SetActive(false);
    pointerAt(640, 400);
    EXPECT_TRUE(receiver->hits.empty());
    EXPECT_TRUE(receiver->pointerSeen.back());

    b.gameObject().SetActive(true);
    b.interactable = false;
    pointerAt(640, 400);
    EXPECT_TRUE(receiver->hits.empty());
    EXPECT_FALSE(receiver->pointerSeen.back()) << "a locked button still covers what lies below";
}

// Among root elements, one created later lies above those created before it, so the order of
// creation matters here. The point (640, 300) is inside all three elements, while (640, 500) is
// inside the lower button and the panel only, because the upper button ends at y 325.
TEST_F(UiTest, TheTopmostElementTakesThePointer) {
    button("Below", {640, 400, 400, 400}, 1);
    engine::GameObject& panel = world.CreateObject("Panel");
    panel.AddComponent<engine::RectTransform>().rect = {640, 400, 1280, 800};
    panel.AddComponent<engine::Image>().raycastTarget = true;
    button("OnPanel", {640, 300, 100, 50}, 2);

    pointerAt(640, 300);
    ASSERT_EQ(receiver->hits.size(), 1u);
    EXPECT_EQ(receiver->hits[0], engine::Arg{2});
    pointerAt(640, 500);  // on the panel's background over the lower button
    EXPECT_EQ(receiver->hits.size(), 1u);
    EXPECT_FALSE(receiver->pointerSeen.back());

    // The upper button is not a child of the panel and stays active, but it does not reach y 500,
    // so the tap falls through to the lower button.
    panel.SetActive(false);
    pointerAt(640, 500);
    ASSERT_EQ(receiver->hits.size(), 2u);
    EXPECT_EQ(receiver->hits[1], engine::Arg{1});
}

// A button acts as desktop and phone buttons do: on release over the same button, not once the
// press has become a drag. The press takes the pointer-down from the scene all the same.
TEST_F(UiTest, AButtonActsWhenThePointerGoesUpOverIt) {
    button("B", {640, 400, 200, 100}, 1);
    struct Move {
        float x, y;
    };
    struct Case {
        const char* what;
        Move down;
        std::vector<Move> moves;  // a frame each, held
        Move up;
        // The button spans x from 540 to 740. The wobble strays about 9 from the press and still
        // counts, while 40 is already a drag. In the two drag cases that start on the button the
        // pointer never leaves it, so the distance from the press cancels it, not crossing an
        // edge; coming back does not revive it.
        bool presses;
    } cases[] = {
        {"held a while, up over it", {640, 400}, {{640, 400}, {640, 400}}, {646, 405}, true},
        {"a wobble", {640, 400}, {{648, 404}, {634, 398}}, {644, 402}, true},
        {"up beside it", {640, 400}, {}, {800, 400}, false},
        {"dragged away and back", {640, 400}, {{700, 400}, {640, 400}}, {640, 400}, false},
        {"down beside it, up over it", {800, 400}, {{720, 400}}, {640, 400}, false},
        {"dragged in the frame it goes up", {640, 400}, {}, {680, 400}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        receiver->hits.clear();
        engine::QueuePointerDown(world, c.down.x, c.down.y);
        world.Step(kFrame);
        // Works because the cases go down only at x 640, on the button, or at 800, beside it.
        const bool onButton = c.down.x == 640;
        EXPECT_EQ(receiver->pointerSeen.back(), !onButton) << "the press is the button's";
        for (const Move& m : c.moves) {
            engine::QueuePointerMove(world, m.x, m.y);
            world.Step(kFrame);
        }
        EXPECT_TRUE(receiver->hits.empty()) << "nothing happens while the pointer is held";
        // The up event carries no position of its own, so the move queued before it sets where the
        // release happens. Both are handled in one frame, which is what the last case relies on.
        engine::QueuePointerMove(world, c.up.x, c.up.y);
        engine::QueuePointerUp(world);
        world.Step(kFrame);
        EXPECT_EQ(receiver->hits.size(), c.presses ? 1u : 0u);
    }
    // A quick tap, down and up in one frame, presses in that frame.
    receiver->hits.clear();
    pointerAt(640, 400);
    EXPECT_EQ(receiver->hits.size(), 1u);
}

// A panel that closes by an animation: nothing on it is pressed while it closes, and once it
// has gone what lay under it takes no tap for a moment (the scene below neither), unless a
// panel is shown again meanwhile.
TEST_F(UiTest, AClosingPanelTakesNoTapsAndWhatLayUnderItWaitsAMoment) {
    button("Below", {640, 500, 400, 100}, 1);
    engine::GameObject& panel = world.CreateObject("Panel");
    panel.AddComponent<engine::RectTransform>().rect = {640, 400, 1280, 800};
    panel.AddComponent<engine::Image>().raycastTarget = true;
    auto& anim = panel.AddComponent<engine::Animator>();
    anim.unscaledTime = true;
    // Close names Open as the state that follows it, so the animator is back in Open once the 0.25
    // s have run out.
    anim.states = {{"Open", 0.25f, "", {}}, {"Close", 0.25f, "Open", {}, true}};
    anim.defaultState = "Open";
    // A child of the panel this time, so it disappears and returns together with it.
    button("OnPanel", {640, 300, 100, 50}, 2, &panel);
    world.Step(kFrame);

    pointerAt(640, 300);
    ASSERT_EQ(receiver->hits, std::vector<engine::Arg>{engine::Arg{2}});
    anim.Play("Close");
    pointerAt(640, 300);
    pointerAt(640, 500);
    EXPECT_EQ(receiver->hits.size(), 1u) << "closing: the panel still covers what is below";

    // With the two taps above this makes 8 frames since Play, or 0.27 s, just beyond the closing
    // time.
    for (int frame = 0; frame < 6; ++frame) world.Step(kFrame);
    ASSERT_EQ(anim.currentState(), "Open");
    panel.SetActive(false);  // as the end of its closing does
    // Each of these frames carries a tap, yet the wait still ends on time: blocked taps do not
    // prolong it. The next tap comes in the tenth frame after the panel went, at 0.33 s, and
    // presses.
    for (int frame = 0; frame < 8; ++frame) {  // 0.27 s
        pointerAt(640, 500);
        EXPECT_FALSE(receiver->pointerSeen.back());
    }
    EXPECT_EQ(receiver->hits.size(), 1u);
    world.Step(kFrame);
    pointerAt(640, 500);
    ASSERT_EQ(receiver->hits.size(), 2u);
    EXPECT_EQ(receiver->hits[1], engine::Arg{1});

    // Shown again at once, the panel takes its taps.
    panel.SetActive(true);
    world.Step(kFrame);
    // Hidden and shown with no step in between, so the wait begun by hiding must not hold back the
    // panel's own button.
    panel.SetActive(false);
    panel.SetActive(true);
    pointerAt(640, 300);
    EXPECT_EQ(receiver->hits.size(), 3u);
}

// The canvas is 1280 by 800 and is scaled by the smaller of the two ratios, then centred. At 1600
// by 800 the ratios are 1.25 and 1, so the scale is 1 and 320 spare pixels leave 160 on each side:
// x becomes 640 + 160 = 800. Sizes take the scale but not the offset.
TEST(UiRect, CanvasScalesUniformlyAndCentresOnTheScreen) {
    struct Case {
        int w, h;
        engine::ScreenRect expected;
    } cases[] = {
        {1280, 800, {640, 400, 100, 50}},
        {2560, 1600, {1280, 800, 200, 100}},
        {1600, 800, {800, 400, 100, 50}},  // wider: bars left and right
        {1280, 1000, {640, 500, 100, 50}},  // taller: bars above and below
    };
    for (const Case& c : cases) {
        const engine::ScreenRect r = engine::CanvasToScreen({640, 400, 100, 50}, c.w, c.h);
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.w << "x" << c.h;
    }
}

TEST_F(UiTest, QueueTapPressesAnElementByNameOnAnyScreen) {
    // The ratios are 1.5 and 1.35, so the canvas is 1728 wide with bars of 96. The button's centre
    // lands at x 96 + 135 = 231 and y 945, and the tap by name has to arrive there.
    world.screen = {1920, 1080};
    button("Named", {100, 700, 80, 80}, 3);
    ASSERT_TRUE(engine::QueueTap(world, "Named"));
    world.Step(kFrame);
    ASSERT_EQ(receiver->hits.size(), 1u);
    EXPECT_EQ(receiver->hits[0], engine::Arg{3});
    world.Find("Named")->SetActive(false);
    EXPECT_FALSE(engine::QueueTap(world, "Named"));
}

TEST(UiValues, SliderAndFillStayInTheirRange) {
    engine::World w;
    engine::GameObject& o = w.CreateObject("Bar");
    auto& s = o.AddComponent<engine::Slider>();
    s.SetMaxValue(100);
    s.SetValue(150);
    EXPECT_FLOAT_EQ(s.value, 100);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 1);
    s.SetValue(-3);
    EXPECT_FLOAT_EQ(s.value, 0);
    s.SetValue(25);
    s.SetMaxValue(10);
    EXPECT_FLOAT_EQ(s.value, 10) << "a lower maximum pulls the value down";
    // Value and maximum are both 0 here, and a plain division would give NaN, so the empty range
    // needs its own answer.
    s.SetMaxValue(0);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 0) << "an empty range shows an empty bar";

    auto& img = o.AddComponent<engine::Image>();
    img.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(img.fillAmount, 1);
    img.SetFillAmount(-1);
    EXPECT_FLOAT_EQ(img.fillAmount, 0);
}

}  // namespace
