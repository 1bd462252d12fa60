// The horizontal scroll view: a normalised position that moves its content, dragging and the
// wheel inside its viewport, and content outside the viewport that takes no taps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/backend/headless/Driver.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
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

TEST_F(ScrollViewTest, DraggingAndTheWheelMoveItFromInsideTheViewport) {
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
        {"wheel away from the player goes left", 700, 0, 0, 1, 0.5f, 0.4f},
        {"wheel toward the player goes right", 700, 0, 0, -2, 0.5f, 0.7f},
        {"sideways wheel", 700, 0, 1, 0, 0.5f, 0.6f},
        {"wheel outside the viewport", 200, 0, 0, 1, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->SetHorizontalNormalizedPosition(c.from);
        w.input.pointerHeld = c.dragX != 0;
        w.input.pointerX = c.pointerX + c.dragX;  // where the drag ended
        if (c.dragX == 0) w.input.pointerX = c.pointerX;
        w.input.pointerY = 400;
        w.input.dragX = c.dragX;
        w.input.wheelX = c.wheelX;
        w.input.wheelY = c.wheelY;
        w.Step(kFrame);
        EXPECT_NEAR(view->horizontalNormalizedPosition(), c.to, 1e-5f);
        // drag and wheel are this frame's only
        w.input.pointerHeld = false;
        EXPECT_EQ(w.input.dragX, 0);
        EXPECT_EQ(w.input.wheelY, 0);
    }
    EXPECT_TRUE(pressed.empty());
}

}  // namespace
