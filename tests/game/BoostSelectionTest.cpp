/*
 * Follows a boost from the shop over the map's toggles into the level that spends it. The stock
 * lives in the saved keys, while the selection lives in static flags, so ticking a toggle changes
 * the flag and the label but not the stock. A further static records the map the shop was entered
 * from: 1 for burgers, 2 for donuts, 3 for pizza. Creating a map clears the flags, so a selection
 * lasts only from the tick to the level started from that same visit.
 */
#include <string>

#include "game/progression/TheBoostActivator.h"
#include "game/progression/TheBoostManager.h"
#include "tests/game/MapFixture.h"

namespace {

using BoostSelection = MapFixture;
using game::TheBoostActivator;
using game::TheBoostManager;

struct Boost {
    const char* toggle;
    const char* stockKey;
    const char* tick;
    const char* count;
    // Points at the game's own static, so a test can both read the selection and set it by hand.
    bool* flag;
};
const Boost kBoosts[] = {
    {"RapidCookActivator", "TotalRapidCook", "RapidCookTick", "RapidCookCount", &TheBoostActivator::isRapidActive},
    {"RockRollActivator", "TotalStereo", "StereoTick", "StereoCount", &TheBoostActivator::isStereoActive},
    {"LightningActivator", "TotalRockLight", "LightsTick", "LightsCount", &TheBoostActivator::isRockLightActive},
};

// With one in stock a toggle ticks and unticks, showing the count the level will leave; the
// stock itself stays until the level spends it.
TEST_F(BoostSelection, AToggleWithStockTicksAndShowsTheCountAfterTheLevel) {
    for (const Boost& b : kBoosts) {
        SCOPED_TRACE(b.toggle);
        // Stored before the map opens, because the label is filled from the stock when the panel
        // is shown.
        setInt(b.stockKey, 1);
        open("LevelDonut");
        EXPECT_EQ(text(b.count), "1");
        ASSERT_TRUE(tap(b.toggle));
        EXPECT_TRUE(*b.flag);
        EXPECT_TRUE(shown(b.tick));
        EXPECT_EQ(text(b.count), "0");
        EXPECT_EQ(getInt(b.stockKey), 1);
        // Hidden and shown again: the full stock, the tick and the flag kept.
        engine::GameObject* panel = world.Find("BoostPanel");
        panel->SetActive(false);
        panel->SetActive(true);
        EXPECT_EQ(text(b.count), "1");
        EXPECT_TRUE(*b.flag);
        EXPECT_TRUE(shown(b.tick));
        // Unticking must leave 1, not 2: the panel already shows the full stock again, so a label
        // counted up from its own text would be one too high.
        ASSERT_TRUE(tap(b.toggle));
        EXPECT_FALSE(*b.flag);
        EXPECT_FALSE(shown(b.tick));
        EXPECT_EQ(text(b.count), "1");
        EXPECT_EQ(world.activeSceneName(), "LevelDonut");
    }
}

// With none (or less) in stock the toggle never ticks: it records the map and opens the shop.
TEST_F(BoostSelection, AnEmptyStockOpensTheShopWithTheMapRemembered) {
    const std::pair<const char*, int> maps[] = {{"Level", 1}, {"LevelDonut", 2}, {"PizzaLevel", 3}};
    for (const Boost& b : kBoosts)
        for (const auto& [scene, value] : maps) {
            SCOPED_TRACE(std::string(b.toggle) + " on " + scene);
            // On the third map the stock is -2 rather than 0, so a negative stock has to count as
            // empty too.
            setInt(b.stockKey, value == 3 ? -2 : 0);
            // Cleared each round, so the value checked below can come only from this toggle's tap.
            TheBoostManager::boostSceneValue = 0;
            open(scene);
            ASSERT_TRUE(tap(b.toggle));
            EXPECT_FALSE(*b.flag);
            EXPECT_EQ(TheBoostManager::boostSceneValue, value);
            // No settle() in between: the shop is already the active scene when the tap returns.
            EXPECT_EQ(world.activeSceneName(), "BoostShop");
        }
    EXPECT_TRUE(logged("Boost shop returns to map 3"));
    // The lollipop button always opens the shop.
    open("PizzaLevel");
    ASSERT_TRUE(tap("LollipopBuyers"));
    EXPECT_EQ(TheBoostManager::boostSceneValue, 3);
    EXPECT_EQ(world.activeSceneName(), "BoostShop");
}

TEST_F(BoostSelection, EveryMapClearsTheSelectionWhenItIsCreated) {
    for (const char* scene : {"Level", "LevelDonut", "PizzaLevel"}) {
        // Statics survive a change of scene, so the flags are set by hand here to prove that the
        // map itself clears them.
        for (const Boost& b : kBoosts) *b.flag = true;
        open(scene);
        for (const Boost& b : kBoosts) EXPECT_FALSE(*b.flag) << scene << " " << b.toggle;
    }
}

// A boost ticked on the map is spent and in effect in the level it plays.
TEST_F(BoostSelection, ATickedBoostIsSpentAndAppliedInTheLevel) {
    setInt("TotalRapidCook", 1);
    // Two in stock against one of the other: the level takes exactly one of each ticked boost,
    // leaving 1 and 0.
    setInt("TotalStereo", 2);
    open("Level");
    ASSERT_TRUE(tap("RapidCookActivator"));
    ASSERT_TRUE(tap("RockRollActivator"));
    ASSERT_TRUE(tap("Level001"));
    ASSERT_TRUE(tap("PlayLevel"));
    settle();
    EXPECT_EQ(world.activeSceneName(), "BurgerGame");
    // The level gets two frames to spend the boosts before the stock is read.
    frames(2);
    EXPECT_EQ(getInt("TotalRapidCook"), 0);
    EXPECT_EQ(getInt("TotalStereo"), 1);
    // The boost that was not ticked stays at 0 instead of dropping to -1.
    EXPECT_EQ(getInt("TotalRockLight"), 0);
    // The flag outlasts the spending: the stock is down to 0 while the boost is still in effect.
    EXPECT_TRUE(TheBoostActivator::isRapidActive);
    EXPECT_FALSE(TheBoostActivator::isRockLightActive);
    EXPECT_TRUE(shown("StereoMusic"));
    EXPECT_FALSE(shown("DiscoBall"));
    EXPECT_TRUE(logged("RapidBoost"));
}

// The shop: three of a boost for three gems, nothing with fewer.
TEST_F(BoostSelection, TheShopSellsThreeForThreeGems) {
    struct Buy {
        const char* button;
        const char* stockKey;
        const char* label;
    };
    const Buy buys[] = {{"BuyHastyCook", "TotalRapidCook", "CurrentHastyCookText"},
                        {"BuyStereoMusic", "TotalStereo", "CurrentRocknRollText"},
                        {"BuyRocknRollLights", "TotalRockLight", "CurrentLightningText"},
                        {"BuyLolipop", "TotalLolipop", "CurrentLolipopsText"}};
    for (const Buy& b : buys) {
        SCOPED_TRACE(b.button);
        // Exactly the price, so the purchase must also work when it leaves no gems: 3 - 3 = 0 gems
        // and 1 + 3 = 4 in stock.
        setInt("TotalGems", 3);
        setInt(b.stockKey, 1);
        open("BoostShop");
        EXPECT_EQ(text(b.label), "1");
        ASSERT_TRUE(tap(b.button));
        EXPECT_EQ(getInt("TotalGems"), 0);
        EXPECT_EQ(getInt(b.stockKey), 4);
        EXPECT_EQ(text(b.label), "4");
        EXPECT_EQ(text("TotalGemsText"), "0");
        // One gem short. The tap still lands on the button, but neither the gems nor the stock may
        // move.
        setInt("TotalGems", 2);
        ASSERT_TRUE(tap(b.button));
        EXPECT_EQ(getInt("TotalGems"), 2);
        EXPECT_EQ(getInt(b.stockKey), 4);
    }
}

// Back to the map the shop was entered from; with none recorded, the burger map.
TEST_F(BoostSelection, TheShopReturnsToTheMapItCameFrom) {
    const std::pair<const char*, int> maps[] = {{"Level", 1}, {"LevelDonut", 2}, {"PizzaLevel", 3}};
    for (const auto& [scene, value] : maps) {
        open(scene);
        ASSERT_TRUE(tap("BoostButton"));
        // The value is recorded by the tap itself, before the change of scene has settled.
        EXPECT_EQ(TheBoostManager::boostSceneValue, value);
        settle();
        EXPECT_EQ(world.activeSceneName(), "BoostShop");
        ASSERT_TRUE(tap("BackButton"));
        settle();
        EXPECT_EQ(world.activeSceneName(), scene);
    }
    // Values that stand for no map: zero, one past the known range and a negative one. Each falls
    // back to the burger map, and the log line names the value it met.
    for (const int none : {0, 7, -1}) {
        TheBoostManager::boostSceneValue = none;
        open("BoostShop");
        ASSERT_TRUE(tap("BackButton"));
        settle();
        EXPECT_EQ(world.activeSceneName(), "Level") << none;
    }
    EXPECT_TRUE(logged("Boost shop: no map to return to (7); back to the burger map"));
}

TEST_F(BoostSelection, TicksAreGoneAfterAVisitToTheShop) {
    setInt("TotalRockLight", 2);
    open("PizzaLevel");
    ASSERT_TRUE(tap("LightningActivator"));
    // Asserted first, since the checks at the end would pass without any tick ever having been
    // made.
    ASSERT_TRUE(TheBoostActivator::isRockLightActive);
    ASSERT_TRUE(tap("BoostButton"));
    settle();
    ASSERT_TRUE(tap("BackButton"));
    settle();
    EXPECT_EQ(world.activeSceneName(), "PizzaLevel");
    // Coming back creates the map anew, and that clears the flag. Nothing was spent on the way, so
    // the label shows the full stock of 2.
    EXPECT_FALSE(TheBoostActivator::isRockLightActive);
    EXPECT_FALSE(shown("LightsTick"));
    EXPECT_EQ(text("LightsCount"), "2");
}

}  // namespace
