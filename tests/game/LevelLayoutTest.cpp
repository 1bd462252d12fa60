#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/headless/Script.h"
#include "engine/render/Camera.h"
#include "game/common/PrefKeys.h"
#include "game/customers/TheCustomerController.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"
#include "game/progression/TheLevelManager.h"
#include "support/SceneFixture.h"
#include "support/ScreenRects.h"

namespace {

using game::TheCustomerController;

// One restaurant: its first-level walkthrough's kept script and a mid level where orders
// run to three items.
struct Restaurant {
    const char* scene;
    const char* walkthrough;
    int midLevel;
};
void PrintTo(const Restaurant& r, std::ostream* out) { *out << r.scene; }

class LevelLayout : public SceneFixture, public ::testing::WithParamInterface<Restaurant> {
protected:
    game::TheGameController& gc() { return *findTagged<game::TheGameController>("GameController"); }
    game::TheMainUISystem& ui() { return *findTagged<game::TheMainUISystem>("SystemController"); }

    std::vector<TheCustomerController*> seated() {
        std::vector<TheCustomerController*> out;
        for (const auto& r : gc().currentCustomers)
            if (auto* c = r ? r->GetComponent<TheCustomerController>() : nullptr; c && c->isOnSeat) out.push_back(c);
        return out;
    }
    // A seated customer's order icons, and its bubble with them, as drawn.
    std::vector<Box> items(const TheCustomerController& c) {
        std::vector<Box> out;
        for (const auto& icon : c.customerFrame->transform.children())
            if (icon && icon->tag == "Product") out.push_back(DrawnOnScreen(world, *icon));
        return out;
    }
    Box bubble(const TheCustomerController& c) {
        Box b = DrawnOnScreen(world, *c.customerFrame);
        for (const Box& item : items(c)) b = b.joined(item);
        return b;
    }
    // The bubble a customer of this scene would show at each seat, from its template.
    std::vector<Box> bubblesAtEverySeat() {
        std::vector<Box> out;
        for (const engine::Vec3& seat : gc().seatPositions) {
            engine::GameObject& c = world.Instantiate(*gc().customers.front(), seat);
            out.push_back(DrawnOnScreen(world, *c.GetComponent<TheCustomerController>()->customerFrame));
            world.Destroy(&c);
        }
        frames(1);
        return out;
    }
};

// The tutorial panel talks from where it hides no order: in each restaurant's first-level
// walkthrough, played by its kept script from a fresh save, the card (and the guide while it
// stands beside the card) meets neither a seated customer's bubble nor the bubble any seat
// would show.
TEST_P(LevelLayout, TheWalkthroughPanelCoversNoOrderBubble) {
    load(GetParam().scene);
    const auto script =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "scripts" / GetParam().walkthrough;
    std::ifstream in(script);
    std::vector<engine::ScriptAction> actions;
    std::string error;
    ASSERT_TRUE(engine::ParseScript(in, actions, error)) << error;

    const std::vector<Box> seats = bubblesAtEverySeat();
    const engine::GameObject& panel = *gc().tutPanel;
    const engine::GameObject& card = *panel.transform.GetChild(0);  // "TutorialCard"
    const engine::GameObject& guide = *gc().tutGuider;
    const engine::Vec3 guideHome = guide.transform.localPosition;
    int shownFrames = 0, withCustomers = 0;
    std::size_t next = 0;
    for (int f = 0; f < 30 * 40; ++f) {
        while (next < actions.size() && actions[next].at <= world.time.unscaledTime)
            engine::QueueTap(world, actions[next++].name);
        frames(1);
        if (!panel.activeSelf()) continue;
        ++shownFrames;
        std::vector<Box> covering{DrawnOnScreen(world, card)};
        const bool guideShown = guide.activeSelf() && guide.GetComponent<engine::SpriteRenderer>()->enabled;
        const bool guideHomeAndShown = guideShown && guide.transform.localPosition == guideHome;
        if (guideHomeAndShown) covering.push_back(DrawnOnScreen(world, guide));
        const auto people = seated();
        // A step may send the guide to point at a station near the counter: it may touch a
        // bubble's edge there, never an item of an order.
        if (guideShown && !guideHomeAndShown) {
            for (const TheCustomerController* sitter : people) {
                for (const Box& item : items(*sitter)) {
                    EXPECT_FALSE(DrawnOnScreen(world, guide).meets(item))
                        << "at " << world.time.unscaledTime << " s the guide hides an item of seat " << sitter->mySeat;
                }
            }
        }
        withCustomers += !people.empty();
        for (const Box& p : covering) {
            for (const TheCustomerController* sitter : people)
                EXPECT_FALSE(p.meets(bubble(*sitter))) << "at " << world.time.unscaledTime << " s the panel " << p
                                                       << " covers seat " << sitter->mySeat << "'s order";
            for (const Box& b : seats) EXPECT_FALSE(p.meets(b)) << p << " and a seat's bubble " << b;
        }
        if (HasFailure()) break;
    }
    EXPECT_GT(shownFrames, 30 * 5);
    EXPECT_GT(withCustomers, 30);  // the panel talked while customers sat waiting
}

// A mid level of each restaurant with three items at every seat and the longest numbers
// (a three-digit countdown, four-digit coins): no bubble, icons included, reaches the top
// bar, on the game's own screen and on the widest one the camera allows, where the bar
// comes furthest down into the world.
TEST_P(LevelLayout, FullOrderBubblesStayBelowTheTopBar) {
    for (const engine::Screen screen : {engine::Screen{1280, 800}, engine::Screen{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        game::ResetSessionState();
        game::TheLevelManager::targetCoins = 100;
        game::TheLevelManager::_CountdownTime = 120;
        world.screen = screen;
        game::TheLevelManager::currentLevel = GetParam().midLevel;
        for (const char* key : {"GameTutorial", "DonutGameTutorial", "PizzaGameTutorial"})
            world.prefs.SetString(key, "Done");
        load(GetParam().scene);
        const std::vector<TheCustomerController*> people = seatCustomers(4);
        ASSERT_EQ(people.size(), 4u);
        for (TheCustomerController* p : people) {
            for (const auto& icon : p->customerFrame->transform.children())
                if (icon && icon->tag == "Product") world.Destroy(icon.get());
            frames(1);
            p->customerOrders.clear();
            p->orderSize = 3;
            p->CustomerOrders();
        }
        game::TheMainUISystem& bar = ui();
        bar.timer_Txt->text = "185";
        bar.targetGoals_Txt->text = bar.currentGoals_Txt->text = "1500";
        frames(1);

        Box top = OnScreen(*world.Find("PauseButton"));
        std::vector<const engine::GameObject*> parts{
            world.Find("PauseButton"),        world.Find("GoalSlash"),         bar.currentGoals_Txt.gameObject().get(),
            bar.targetGoals_Txt.gameObject().get(), bar.progressSlider.gameObject().get(), bar.discoBall.get()};
        for (const auto& r : bar.levelCondition) parts.push_back(r.get());
        for (const auto& r : bar.mainGoals) parts.push_back(r.get());
        for (const auto& r : bar.subGoals) parts.push_back(r.get());
        for (const engine::GameObject* o : parts) top = top.joined(OnScreen(*o));

        for (const TheCustomerController* p : people) {
            ASSERT_EQ(p->customerOrders.size(), 3u);
            const Box frame = DrawnOnScreen(world, *p->customerFrame);
            const Box b = bubble(*p);
            EXPECT_FALSE(b.meets(top)) << "seat " << p->mySeat << "'s bubble " << b << " reaches the bar " << top;
            EXPECT_TRUE(b.inside(frame)) << "seat " << p->mySeat << "'s icons " << b << " spill out of " << frame;
            EXPECT_GE(b.top, 0) << "seat " << p->mySeat;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachRestaurant, LevelLayout,
                         ::testing::Values(Restaurant{"BurgerGame", "burger_tutorial.txt", 25},
                                           Restaurant{"DonutGame", "donut_tutorial.txt", 50},
                                           Restaurant{"PizzaGame", "pizza_tutorial.txt", 45}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
