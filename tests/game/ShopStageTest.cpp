#include <cmath>

#include "game/progression/TheShopStageManager.h"
#include "game/scenes/Scenes.h"
#include "support/SceneFixture.h"

using game::TheShopStageManager;

namespace {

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

struct Entry {
    const char* what;
    int unlockLevel, unlockDonutLevel, letsUnlockDonut, letsUnlockPizza, showShop;
    const char* burgerStage;
    const char* donutStage;
    const char* pizzaStageUnlock;
    bool donutOpen, pizzaOpen;
    float position;
    bool leftArrow;
};

TEST_F(ShopStage, EntryChoosesTheOpenRestaurantsAndThePosition) {
    const Entry cases[] = {
        {"new player", 0, 0, 0, 0, 0, "", "", "", false, false, 0, false},
        {"ten burger levels", 11, 0, 0, 0, 0, "", "", "", true, false, 0, false},
        {"donut request", 11, 0, 1, 0, 0, "", "", "", true, false, 0.495f, false},
        {"back from the donut map", 11, 3, 0, 0, 2, "", "", "", true, false, 0.495f, true},
        {"back from the burger map", 11, 3, 0, 0, 1, "", "", "", true, false, 0, true},
        {"back from the pizza map", 30, 11, 0, 0, 3, "Done", "", "", true, true, 1, true},
        {"ten donut levels", 30, 11, 0, 0, 0, "Done", "", "", true, true, 0.495f, false},
        // A pizza request opens both, but a finished burger restaurant brings the view to the donut one.
        {"pizza request", 30, 11, 0, 1, 0, "Done", "", "", true, true, 0.495f, false},
        {"donut finished", 30, 60, 0, 0, 0, "", "Done", "", true, true, 1, false},
        // Once locked out for good: a finished burger restaurant with few donut levels.
        {"burger finished", 30, 5, 0, 0, 0, "Done", "", "", true, false, 0.495f, false},
        {"pizza opened by its panel", 11, 0, 0, 0, 0, "", "", "Yes", true, false, 0, false},
    };
    for (const Entry& c : cases) {
        SCOPED_TRACE(c.what);
        world.prefs = {};
        world.prefs.SetInt("UnlockLevel", c.unlockLevel);
        world.prefs.SetInt("UnlockDonutLevel", c.unlockDonutLevel);
        world.prefs.SetInt("LetsUnlockDonut", c.letsUnlockDonut);
        world.prefs.SetInt("LetsUnlockPizza", c.letsUnlockPizza);
        world.prefs.SetInt("ShowShop", c.showShop);
        world.prefs.SetString("BurgerStage", c.burgerStage);
        world.prefs.SetString("DonutStage", c.donutStage);
        world.prefs.SetString("PizzaStageUnlock", c.pizzaStageUnlock);
        open();
        EXPECT_EQ(isOpen(shop().donutStage), c.donutOpen);
        EXPECT_EQ(isOpen(shop().pizzaStage), c.pizzaOpen);
        EXPECT_FLOAT_EQ(position(), c.position);
        if (c.position > 0 && c.position < 1) {
            EXPECT_EQ(arrowShown(1), c.leftArrow);
        }
        // Requests and the return hint are used once.
        EXPECT_EQ(world.prefs.GetInt("ShowShop", -1), 0);
        EXPECT_EQ(world.prefs.GetInt("LetsUnlockDonut", -1), 0);
        EXPECT_EQ(world.prefs.GetInt("LetsUnlockPizza", -1), 0);
        // On the frame after entry, the arrows follow an end position.
        frames(1);
        if (c.position == 0) {
            EXPECT_TRUE(!arrowShown(1) && arrowShown(0));
        }
        if (c.position == 1) {
            EXPECT_TRUE(arrowShown(1) && !arrowShown(0));
        }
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
        EXPECT_NEAR(position(), TheShopStageManager::kDonutPosition, 0.006f);
        EXPECT_TRUE(shop().nextBool && shop().prevBool3);
        EXPECT_TRUE(arrowShown(1));

        shop().NextShop();  // on to the pizza restaurant
        glide(frameTimes);
        EXPECT_EQ(position(), 1);
        frames(1);
        EXPECT_TRUE(arrowShown(1) && !arrowShown(0));

        shop().PrevShop();  // back to the middle, stopping at or just below 0.489
        glide(frameTimes);
        EXPECT_LE(position(), TheShopStageManager::kMiddleFrom);
        EXPECT_GT(position(), 0.35f);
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
