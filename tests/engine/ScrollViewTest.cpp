// The horizontal scroll view: a normalised position that moves its content, a drag that starts
// inside its viewport and the wheel, and content outside the viewport that takes no taps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/backend/headless/Driver.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineKit.h"

namespace {

using namespace engine;
using enginetest::kFrame;

// A viewport 400 wide centred on the 1280 x 800 canvas (x 440 to 840), content 1200 wide, so
// the content moves 800 canvas pixels from position 0 to 1; three buttons 400 apart.
struct ScrollViewTest : ::testing::Test {
    World w;
    ScrollView* view = nullptr;
    std::vector<std::string> pressed;

    void SetUp() override {
        w.realClock = false;
        enginetest::LoadBuilt(w, [this](World& world) {
            world.CreateObject("EventSystem").AddComponent<EventSystem>();
            GameObject& receiver = world.CreateObject("Receiver");
            auto& probe = receiver.AddComponent<enginetest::Probe>();
            for (const char* name : {"Burger", "Donut", "Pizza"})
                probe.methods[name] = [this, name](enginetest::Probe&, const Arg&) { pressed.emplace_back(name); };
            GameObject& viewport = world.CreateObject("ScrollView");
            viewport.AddComponent<RectTransform>(640, 400, 400, 200);
            view = &viewport.AddComponent<ScrollView>();
            view->contentWidth = 1200;
            GameObject& content = world.CreateObject("Content", &viewport);
            float x = 640;
            for (const char* name : {"Burger", "Donut", "Pizza"}) {
                GameObject& b = world.CreateObject(name, &content);
                b.AddComponent<RectTransform>(x, 400, 300, 150);
                auto& button = b.AddComponent<Button>();
                button.target = receiver.ref();
                button.method = name;
                x += 400;
            }
        });
        w.Step(kFrame);
    }
    float xOf(const char* name) const { return w.Find(name)->GetComponent<RectTransform>()->OnScreen().x; }
    void tapAt(float x, float y) {
        QueueTapAt(w, x, y);
        w.Step(kFrame);
    }
};

TEST_F(ScrollViewTest, ThePositionIsKeptFromZeroToOneAndMovesTheContent) {
    struct Case {
        float set, reads, burgerX;
    };
    for (const Case c : {Case{0, 0, 640}, Case{0.5f, 0.5f, 240}, Case{1, 1, -160}, Case{1.5f, 1, -160},
                         Case{-0.2f, 0, 640}, Case{0.495f, 0.495f, 244}}) {
        SCOPED_TRACE(c.set);
        view->SetHorizontalNormalizedPosition(c.set);
        EXPECT_EQ(view->horizontalNormalizedPosition(), c.reads);
        EXPECT_NEAR(xOf("Burger"), c.burgerX, 1e-3f);
        EXPECT_NEAR(xOf("Donut"), c.burgerX + 400, 1e-3f);
    }
    nlohmann::json out;
    view->Report(out);
    EXPECT_NEAR(out["horizontalNormalizedPosition"].get<float>(), 0.495f, 1e-6f);
}

TEST_F(ScrollViewTest, OnlyContentInsideTheViewportTakesTaps) {
    // At 0 the burger fills the view; the donut stands at x 1040, outside it.
    EXPECT_FALSE(QueueTap(w, "Donut"));
    tapAt(1040, 400);
    EXPECT_TRUE(pressed.empty());
    ASSERT_TRUE(QueueTap(w, "Burger"));
    w.Step(kFrame);
    EXPECT_EQ(pressed, std::vector<std::string>{"Burger"});

    view->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FALSE(QueueTap(w, "Burger"));
    ASSERT_TRUE(QueueTap(w, "Donut"));
    w.Step(kFrame);
    // A button half in view takes a tap on its visible half only: the pizza spans 890 to 1190
    // at 0.75, the viewport ends at 840.
    view->SetHorizontalNormalizedPosition(0.75f);
    tapAt(860, 400);
    tapAt(830, 400);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Burger", "Donut", "Pizza"}));
}

TEST_F(ScrollViewTest, ADragFromInsideTheViewportMovesItAndTheWheelToo) {
    struct Case {
        const char* what;
        float pointerX, dragX, wheelX, wheelY;
        float from, to;
    };
    const Case cases[] = {
        {"drag left by 200 px", 700, -200, 0, 0, 0, 0.25f},
        {"drag right by 80 px", 700, 80, 0, 0, 0.5f, 0.4f},
        {"a drag past the end stops there", 700, -2000, 0, 0, 0.5f, 1},
        {"a drag that starts outside", 900, -200, 0, 0, 0.5f, 0.5f},
        {"a wobble is no drag", 700, -8, 0, 0, 0.5f, 0.5f},
        {"wheel away from the player goes left", 700, 0, 0, 1, 0.5f, 0.4f},
        {"wheel toward the player goes right", 700, 0, 0, -2, 0.5f, 0.7f},
        {"sideways wheel", 700, 0, 1, 0, 0.5f, 0.6f},
        {"wheel outside the viewport", 200, 0, 0, 1, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->SetHorizontalNormalizedPosition(c.from);
        w.input.pointerX = c.pointerX;
        w.input.pointerY = 400;
        if (c.dragX != 0) {
            QueuePointerDown(w, c.pointerX, 400);
            w.Step(kFrame);
            QueuePointerMove(w, c.pointerX + c.dragX, 400);
        }
        w.input.wheelX = c.wheelX;
        w.input.wheelY = c.wheelY;
        w.Step(kFrame);
        EXPECT_NEAR(view->horizontalNormalizedPosition(), c.to, 1e-5f);
        // drag and wheel are this frame's only
        EXPECT_EQ(w.input.dragX, 0);
        EXPECT_EQ(w.input.wheelY, 0);
        QueuePointerUp(w);
        w.Step(kFrame);
        EXPECT_NEAR(view->horizontalNormalizedPosition(), c.to, 1e-5f);
    }
    EXPECT_EQ(pressed, std::vector<std::string>{"Donut"}) << "only the wobble on the donut was a tap";
}

// A drag goes on with the pointer's moves while held, wherever the pointer goes, and the
// moves of the frame it goes up in count; the button it started on is not pressed.
TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsAndPressesNothing) {
    QueuePointerDown(w, 700, 400);  // on the burger
    w.Step(kFrame);
    // The first 10 px are a tap's wobble; from there on the content follows (400 px: 0.5).
    for (float x : {690.0f, 600.0f, 500.0f, 290.0f}) {  // the last move leaves the viewport
        QueuePointerMove(w, x, x > 680 ? 400 : 420);
        w.Step(kFrame);
    }
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.5f, 1e-5f);
    QueuePointerMove(w, 210, 420);
    QueuePointerUp(w);
    w.Step(kFrame);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.6f, 1e-5f);
    EXPECT_TRUE(pressed.empty());

    // Back over the button it started on is still a drag.
    QueuePointerDown(w, 700, 400);  // on the donut now
    w.Step(kFrame);
    QueuePointerMove(w, 760, 400);
    w.Step(kFrame);
    QueuePointerMove(w, 700, 400);
    QueuePointerUp(w);
    w.Step(kFrame);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.6f, 1e-5f);
    EXPECT_TRUE(pressed.empty());
}

// A press on something over the view (a panel) is not the view's: dragging it scrolls nothing.
TEST_F(ScrollViewTest, ADragOnAPanelOverTheViewDoesNotScrollIt) {
    GameObject& panel = w.CreateObject("Panel");
    panel.AddComponent<RectTransform>(640, 400, 1280, 800);
    panel.AddComponent<Image>().raycastTarget = true;
    w.Step(kFrame);
    QueuePointerDown(w, 700, 400);
    w.Step(kFrame);
    QueuePointerMove(w, 400, 400);
    w.Step(kFrame);
    QueuePointerUp(w);
    w.Step(kFrame);
    EXPECT_EQ(view->horizontalNormalizedPosition(), 0);
}

}  // namespace
