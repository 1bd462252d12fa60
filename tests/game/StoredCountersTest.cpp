#include <climits>
#include <functional>
#include <string>

#include "game/common/Counters.h"
#include "game/progression/TheBoostActivator.h"
#include "tests/game/MapFixture.h"

// Stocks and counters the game adds to, stored at the ends of the int range: each stays at
// the end rather than wrapping round to the other one.
namespace {

using StoredCounters = MapFixture;
using game::TheBoostActivator;

TEST(SaturatingAdd, HoldsAtTheEndsOfTheIntRange) {
    EXPECT_EQ(game::SaturatingAdd(INT_MAX, 3), INT_MAX);
    EXPECT_EQ(game::SaturatingAdd(INT_MAX - 2, 3), INT_MAX);
    EXPECT_EQ(game::SaturatingAdd(INT_MAX - 3, 3), INT_MAX);
    EXPECT_EQ(game::SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(game::SaturatingAdd(INT_MIN + 1, -1), INT_MIN);
    EXPECT_EQ(game::SaturatingAdd(INT_MIN, 1), INT_MIN + 1);
    EXPECT_EQ(game::SaturatingAdd(-5, 2), -3);
}

TEST_F(StoredCounters, EveryAdditionToAStoredCounterHoldsAtTheEndOfTheRange) {
    struct Case {
        const char* site;
        const char* key;
        int stored;
        std::function<void()> play;  // the scene opened and the step that adds
    };
    const auto shopBuy = [this](const char* button) {
        return [this, button] {
            setInt("TotalGems", 3);
            open("BoostShop");
            ASSERT_TRUE(tap(button));
            EXPECT_EQ(getInt("TotalGems"), 0);
        };
    };
    const auto levelButton = [this](const char* method) {
        return [this, method] {
            world.prefs.SetString("GameTutorial", "Done");
            open("BurgerGame");
            call("SystemController", method);
        };
    };
    const Case cases[] = {
        {"boost shop: rapid cook", "TotalRapidCook", INT_MAX, shopBuy("BuyHastyCook")},
        {"boost shop: stereo", "TotalStereo", INT_MAX, shopBuy("BuyStereoMusic")},
        {"boost shop: lights", "TotalRockLight", INT_MAX, shopBuy("BuyRocknRollLights")},
        {"boost shop: lollipops", "TotalLolipop", INT_MAX, shopBuy("BuyLolipop")},
        {"map gem bonus", "TotalGems", INT_MAX,
         [this] {
             setInt("UnlockLevel", 5);
             open("Level");
             EXPECT_TRUE(shown("BonusGemPanel"));
         }},
        {"rating counter at level start", "RateUs", INT_MAX,
         [this] {
             world.prefs.SetString("GameTutorial", "Done");
             open("BurgerGame");
             step(1.5);
         }},
        {"ads counter on retry", "AdsOccurrence", INT_MAX, levelButton("ReplyButton")},
        {"ads counter on the map button", "AdsOccurrence", INT_MAX, levelButton("MapButton")},
        // A ticked boost is spent as the level starts, whatever the stock then reads.
        {"rapid cook spent at level start", "TotalRapidCook", INT_MIN,
         [this] {
             TheBoostActivator::isRapidActive = true;
             open("BurgerGame");
         }},
        {"stereo spent at level start", "TotalStereo", INT_MIN,
         [this] {
             TheBoostActivator::isStereoActive = true;
             open("BurgerGame");
         }},
        {"lights spent at level start", "TotalRockLight", INT_MIN,
         [this] {
             TheBoostActivator::isRockLightActive = true;
             open("BurgerGame");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        // Out of the last case's scene (a level clears the boost flags as it goes) first.
        settle();
        open("BoostShop");
        world.prefs.Replace({});
        TheBoostActivator::isRapidActive = TheBoostActivator::isStereoActive = TheBoostActivator::isRockLightActive =
            false;
        setInt(c.key, c.stored);
        c.play();
        EXPECT_EQ(getInt(c.key), c.stored);
    }
}

}  // namespace
