#include <cmath>

#include "engine/ui/AnimatedElement.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/TheShopStageManager.h"
#include "game/scenes/Scenes.h"
#include "support/SceneFixture.h"

using game::TheShopStageManager;

namespace {

struct Entry {
    const char* what;
    int unlockLevel, unlockDonutLevel, letsUnlockDonut, letsUnlockPizza, showShop;
    const char* burgerStage;
    const char* donutStage;
    const char* pizzaStageUnlock;
    bool donutOpen, pizzaOpen;
    float position;
};

class ShopStage : public SceneFixture {
protected:
    void open() {
        game::RegisterScenes(world);
        ASSERT_TRUE(world.LoadSceneNow("ShopStage"));
    }
    TheShopStageManager& shop() { return *world.FindObjectOfType<TheShopStageManager>(); }
    bool isOpen(const engine::ObjRef& stage) const { return stage && stage->activeSelf(); }
    bool arrowShown(int i) { return shop().nextPrev[static_cast<std::size_t>(i)]->activeSelf(); }
    float position() { return shop().scrollPosition(); }
    void store(const Entry& c);
    // Where a card stands now, the scroll included.
    float cardCentre(std::string_view card) const {
        return engine::PlacedRect(*world.Find(card)->GetComponent<engine::RectTransform>()).x;
    }
    // Presses one arrow until it is gone, gliding each time until the view rests; returns the
    // resting positions, checking at each that the arrows show towards every restaurant beside
    // the view and that the card in view stands in the screen's middle.
    std::vector<float> pressAll(int arrow) {
        std::vector<float> rests;
        for (int press = 0; press < 4 && arrowShown(arrow); ++press) {
            if (arrow == 0)
                shop().NextShop();
            else
                shop().PrevShop();
            glide({kFrame});
            rests.push_back(position());
            frames(1);
            EXPECT_EQ(arrowShown(1), position() > 0) << position();
            EXPECT_EQ(arrowShown(0), position() < 1) << position();
            const bool donut = position() > 0 && position() < 1;
            const char* card = position() == 0 ? "BurgerShop"
                               : donut         ? (isOpen(shop().donutStage) ? "DonutShop" : "UnlockDonut")
                                               : (isOpen(shop().pizzaStage) ? "PizzaShop" : "UnlockPizza");
            EXPECT_NEAR(cardCentre(card), 640, 0.5f) << card;
        }
        return rests;
    }
    // Steps frames of the given lengths in turn until the glide stops (or a limit).
    int glide(const std::vector<float>& frameTimes) {
        for (int n = 0; n < 2000; ++n) {
            auto& s = shop();
            if (!s.nextBool1 && !s.nextBool2 && !s.prevBool1 && !s.prevBool2) return n;
            world.Step(frameTimes[static_cast<std::size_t>(n) % frameTimes.size()]);
        }
        ADD_FAILURE() << "the glide never stops";
        return -1;
    }
};

void ShopStage::store(const Entry& c) {
    world.prefs = {};
    world.prefs.SetInt("UnlockLevel", c.unlockLevel);
    world.prefs.SetInt("UnlockDonutLevel", c.unlockDonutLevel);
    world.prefs.SetInt("LetsUnlockDonut", c.letsUnlockDonut);
    world.prefs.SetInt("LetsUnlockPizza", c.letsUnlockPizza);
    world.prefs.SetInt("ShowShop", c.showShop);
    world.prefs.SetString("BurgerStage", c.burgerStage);
    world.prefs.SetString("DonutStage", c.donutStage);
    world.prefs.SetString("PizzaStageUnlock", c.pizzaStageUnlock);
}

constexpr float kDonut = TheShopStageManager::kDonutPosition;

const Entry kEntries[] = {
    {"new player", 0, 0, 0, 0, 0, "", "", "", false, false, 0},
    {"ten burger levels", 11, 0, 0, 0, 0, "", "", "", true, false, 0},
    {"donut request", 11, 0, 1, 0, 0, "", "", "", true, false, kDonut},
    {"back from the donut map", 11, 3, 0, 0, 2, "", "", "", true, false, kDonut},
    {"back from the burger map", 11, 3, 0, 0, 1, "", "", "", true, false, 0},
    {"back from the pizza map", 30, 11, 0, 0, 3, "Done", "", "", true, true, 1},
    {"ten donut levels", 30, 11, 0, 0, 0, "Done", "", "", true, true, kDonut},
    {"ten donut levels, back from the donut map", 30, 11, 0, 0, 2, "Done", "", "", true, true, kDonut},
    // A pizza request opens both, but a finished burger restaurant brings the view to the donut one.
    {"pizza request", 30, 11, 0, 1, 0, "Done", "", "", true, true, kDonut},
    {"donut finished", 30, 60, 0, 0, 0, "", "Done", "", true, true, 1},
    // Once locked out for good: a finished burger restaurant with few donut levels.
    {"burger finished", 30, 5, 0, 0, 0, "Done", "", "", true, false, kDonut},
    {"pizza opened by its panel", 11, 0, 0, 0, 0, "", "", "Yes", true, false, 0},
};

TEST_F(ShopStage, EntryChoosesTheOpenRestaurantsAndThePosition) {
    for (const Entry& c : kEntries) {
        SCOPED_TRACE(c.what);
        store(c);
        open();
        EXPECT_EQ(isOpen(shop().donutStage), c.donutOpen);
        EXPECT_EQ(isOpen(shop().pizzaStage), c.pizzaOpen);
        EXPECT_FLOAT_EQ(position(), c.position);
        // An arrow on each side that has a restaurant, from the first frame.
        EXPECT_EQ(arrowShown(1), c.position > 0);
        EXPECT_EQ(arrowShown(0), c.position < 1);
        // Requests and the return hint are used once.
        EXPECT_EQ(world.prefs.GetInt("ShowShop", -1), 0);
        EXPECT_EQ(world.prefs.GetInt("LetsUnlockDonut", -1), 0);
        EXPECT_EQ(world.prefs.GetInt("LetsUnlockPizza", -1), 0);
        frames(1);
        EXPECT_EQ(arrowShown(1), c.position > 0);
        EXPECT_EQ(arrowShown(0), c.position < 1);
    }
}

// From wherever an entry leaves the view, each press of an arrow glides to the next
// restaurant on that side and stops there, centred, until the row's end.
TEST_F(ShopStage, ArrowsReachEveryRestaurantFromEveryEntry) {
    for (const Entry& c : kEntries) {
        SCOPED_TRACE(c.what);
        store(c);
        open();
        std::vector<float> right, left;
        if (c.position == 0) right = {kDonut, 1};
        if (c.position == kDonut) right = {1};
        if (c.position == 1) left = {kDonut, 0};
        if (c.position == kDonut) left = {0};
        if (c.position == kDonut) {
            EXPECT_EQ(pressAll(0), right);
            store(c);
            open();
            EXPECT_EQ(pressAll(1), left);
        } else if (c.position == 0) {
            EXPECT_EQ(pressAll(0), right);
            EXPECT_EQ(pressAll(1), (std::vector<float>{kDonut, 0}));
        } else {
            EXPECT_EQ(pressAll(1), left);
            EXPECT_EQ(pressAll(0), (std::vector<float>{kDonut, 1}));
        }
    }
}

// Only the donut open: the right arrow from the burger restaurant, at the pace of a glide,
// stops at the donut one (and does not run on to the locked pizza restaurant).
TEST_F(ShopStage, RightArrowFromTheBurgerRestaurantStopsAtTheOpenDonutOne) {
    const Entry open_donut{"", 11, 3, 0, 0, 1, "", "", "", true, false, 0};
    store(open_donut);
    open();
    ASSERT_TRUE(tap("NextShop"));
    step(0.5);
    EXPECT_NEAR(position(), 0.25f, 0.02f);
    step(2);
    EXPECT_FLOAT_EQ(position(), kDonut);
    EXPECT_FALSE(shop().nextBool1 || shop().nextBool2);
    EXPECT_TRUE(shop().nextBool && shop().prevBool3);
}

// A drag may leave the view anywhere: the arrows still lead to the restaurant on each side.
TEST_F(ShopStage, ArrowsLeadOnFromWhereADragLeftTheView) {
    world.prefs.SetInt("UnlockLevel", 30);
    world.prefs.SetInt("UnlockDonutLevel", 30);
    const std::pair<float, std::vector<float>> cases[] = {
        {0.3f, {kDonut, 0}}, {0.7f, {1, kDonut}}, {0.492f, {1, 0}}};
    for (const auto& [from, rests] : cases) {
        SCOPED_TRACE(from);
        open();
        shop().SetScrollPosition(from);
        frames(1);
        EXPECT_TRUE(arrowShown(0) && arrowShown(1));
        shop().NextShop();
        glide({kFrame});
        EXPECT_FLOAT_EQ(position(), rests[0]);
        shop().SetScrollPosition(from);
        frames(1);
        shop().PrevShop();
        glide({kFrame});
        EXPECT_FLOAT_EQ(position(), rests[1]);
    }
}

TEST_F(ShopStage, DonutPanelOpensTheRestaurantWheneverTenBurgerLevelsAreWon) {
    world.prefs.SetString("BurgerStage", "Done");
    world.prefs.SetInt("UnlockLevel", 11);
    open();
    for (int time = 0; time < 2; ++time) {
        shop().donutStage->SetActive(false);
        ASSERT_TRUE(tap("UnlockDonut"));
        EXPECT_EQ(text("UnlockMessage"), TheShopStageManager::kDonutLockedText);
        ASSERT_TRUE(tap("UnlockDonut_OK"));
        EXPECT_TRUE(isOpen(shop().donutStage)) << time;
        EXPECT_FALSE(shown("unlockPanel"));
    }
    EXPECT_EQ(world.prefs.GetString("DonutStageUnlock"), "Yes");

    // Too few burger levels: no OK to press, and pressing it by name keeps the lock.
    world.prefs.SetInt("UnlockLevel", 4);
    shop().donutStage->SetActive(false);
    ASSERT_TRUE(tap("UnlockDonut"));
    EXPECT_FALSE(shown("UnlockDonut_OK"));
    shop().UnlockDonut_OK();
    EXPECT_FALSE(isOpen(shop().donutStage));
}

// The panel's OK appears only once the unlock value is above ten: ten burger levels won.
TEST_F(ShopStage, DonutPanelOffersOkOnlyAboveTen) {
    for (const auto& [unlockLevel, ok] : {std::pair{10, false}, std::pair{11, true}}) {
        SCOPED_TRACE(unlockLevel);
        world.prefs = {};
        world.prefs.SetInt("UnlockLevel", unlockLevel);
        open();
        shop().donutStage->SetActive(false);  // the locked front, as before its OK is pressed
        shop().SetScrollPosition(kDonut);
        frames(1);
        ASSERT_TRUE(tap("UnlockDonut"));
        EXPECT_EQ(shown("UnlockDonut_OK"), ok);
    }
}

TEST_F(ShopStage, PizzaPanelShowsItsOwnMessageWithoutOk) {
    world.prefs.SetInt("UnlockLevel", 4);
    world.prefs.SetInt("UnlockDonutLevel", 10);
    open();
    // Only the restaurant in view takes a tap.
    EXPECT_FALSE(engine::QueueTap(world, "UnlockDonut"));
    shop().SetScrollPosition(TheShopStageManager::kDonutPosition);
    frames(1);
    ASSERT_TRUE(tap("UnlockDonut"));
    ASSERT_TRUE(tap("UnlockDonut_Cancel"));
    EXPECT_FALSE(shown("unlockPanel"));
    shop().SetScrollPosition(1);
    frames(1);
    ASSERT_TRUE(tap("UnlockPizza"));
    EXPECT_EQ(text("UnlockMessage"), TheShopStageManager::kPizzaLockedText);
    EXPECT_FALSE(shown("UnlockDonut_OK"));
}

// The right arrow from the burger restaurant stops at the donut one, at any frame rate.
TEST_F(ShopStage, GlideStopsAtEachRestaurantAtAnyFrameRate) {
    const std::vector<std::vector<float>> rates = {
        {1 / 30.f}, {1 / 60.f}, {1 / 20.f, 1 / 45.f, 1 / 33.f}, {0.02f, 0.2f}, {1 / 144.f}};
    for (const auto& frameTimes : rates) {
        SCOPED_TRACE(frameTimes.front());
        open();
        shop().NextShop();
        glide(frameTimes);
        EXPECT_FLOAT_EQ(position(), TheShopStageManager::kDonutPosition);
        EXPECT_TRUE(shop().nextBool && shop().prevBool3);
        EXPECT_TRUE(arrowShown(1));

        shop().NextShop();  // on to the pizza restaurant
        glide(frameTimes);
        EXPECT_EQ(position(), 1);
        frames(1);
        EXPECT_TRUE(arrowShown(1) && !arrowShown(0));

        shop().PrevShop();  // back to the middle, resting with the donut card centred
        glide(frameTimes);
        EXPECT_FLOAT_EQ(position(), TheShopStageManager::kDonutPosition);
        EXPECT_TRUE(shop().prevBool && shop().nextBool3);

        shop().PrevShop();  // and on to the burger restaurant
        glide(frameTimes);
        EXPECT_EQ(position(), 0);
        frames(1);
        EXPECT_TRUE(!arrowShown(1) && arrowShown(0));
    }
}

TEST_F(ShopStage, EachOpenRestaurantLeadsToItsMap) {
    const std::pair<const char*, const char*> shops[] = {
        {"BurgerShop", "Level"}, {"DonutShop", "LevelDonut"}, {"PizzaShop", "PizzaLevel"}};
    for (const auto& [button, map] : shops) {
        world.prefs.SetInt("UnlockLevel", 30);
        world.prefs.SetInt("UnlockDonutLevel", 30);
        open();
        ASSERT_TRUE(isOpen(shop().donutStage) && isOpen(shop().pizzaStage));
        shop().SetScrollPosition(button == std::string("BurgerShop") ? 0.f
                                 : button == std::string("DonutShop") ? TheShopStageManager::kDonutPosition
                                                                       : 1.f);
        frames(1);
        ASSERT_TRUE(tap(button));
        step(1);
        EXPECT_EQ(world.activeSceneName(), map);
    }
}

TEST_F(ShopStage, BackGoesToTheMainMenu) {
    open();
    world.input.backDown = true;
    frames(1);
    EXPECT_TRUE(shown("LoadingPanel") || world.activeSceneName() == "MainMenu");
    step(1);
    EXPECT_EQ(world.activeSceneName(), "MainMenu");
    ASSERT_TRUE(tap("PlayButton"));
    step(1);
    ASSERT_EQ(world.activeSceneName(), "ShopStage");
    ASSERT_TRUE(tap("BackButton"));
    step(1);
    EXPECT_EQ(world.activeSceneName(), "MainMenu");
}

}  // namespace
