#include <ostream>
#include <string>

#include "tests/game/DonutTutorialFixture.h"

namespace pref = game::pref;

namespace {

class DonutFirstLevel : public DonutTutorialFixture {
protected:
    // Level 1 on a fresh save, up to the "Tap on DONUT!" request.
    void untilDonutAsked() {
        load("DonutGame");
        step(3.6);
        ASSERT_FLOAT_EQ(timeScale(), 0);
    }
    // Lets no one else come and steps until everyone present sits (the tray goes only to a
    // seated customer); the game must be running.
    void untilSeated() {
        std::fill(gc().availableSeatForCustomers.begin(), gc().availableSeatForCustomers.end(), false);
        const auto allSeated = [&] {
            for (const auto& r : gc().currentCustomers)
                if (!r || !r->GetComponent<game::TheCustomerController>()->isOnSeat) return false;
            return !gc().currentCustomers.empty();
        };
        for (int i = 0; i < 30 * 20 && !allSeated(); ++i) frames(1);
        ASSERT_TRUE(allSeated());
    }
};

// A new player is walked through the first donut by real taps, and then the level plays.
TEST_F(DonutFirstLevel, AFreshSaveIsWalkedThroughTheFirstDonutAndThenPlays) {
    load("DonutGame");
    frames(2);
    EXPECT_EQ(gate(), 1);
    EXPECT_EQ(key(pref::kTut_Active), "DisActive");
    EXPECT_FALSE(panelShown());
    step(1);
    EXPECT_TRUE(panelShown());
    ASSERT_TRUE(tap("Ingredient_Donut"));  // still talking: the bin does not answer
    EXPECT_FALSE(stove("Fryer01").isStoveFull);

    step(2.6);  // 3.5 s in: the request
    EXPECT_EQ(gate(), 2);
    EXPECT_EQ(tutText(), " Now let's cook\n  Some Donuts.\n\n Tap on DONUT!");
    EXPECT_FLOAT_EQ(timeScale(), 0);
    EXPECT_FALSE(guiderImage());
    EXPECT_EQ(slotsShown(), "0");
    step(3);  // frozen, it keeps asking
    EXPECT_FLOAT_EQ(timeScale(), 0);
    EXPECT_EQ(slotsShown(), "0");

    ASSERT_TRUE(tap("Ingredient_Donut"));
    EXPECT_TRUE(stove("Fryer01").isStoveFull);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_EQ(tutText(), "\n   GREAT!");
    EXPECT_TRUE(guiderImage());
    EXPECT_FALSE(guiderShown());
    EXPECT_EQ(slotsShown(), "1");
    EXPECT_FALSE(markerShown(1));
    EXPECT_EQ(key(pref::kTut_Active), "Active");

    ASSERT_TRUE(fried("Fryer01"));
    frames(1);
    EXPECT_FLOAT_EQ(timeScale(), 0);
    EXPECT_TRUE(markerShown(1));
    step(20);  // frozen: the donut waits for its tap and does not burn
    EXPECT_FLOAT_EQ(timeScale(), 0);
    EXPECT_FALSE(stove("Fryer01").isOverburned);

    ASSERT_TRUE(tap("Fryer01"));
    EXPECT_TRUE(plate("Tray01").isBunFull);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_EQ(slotsShown(), "2");

    untilSeated();
    auto* c = gc().currentCustomers.front()->GetComponent<game::TheCustomerController>();
    order(*c, {10});
    tapAndWait("Tray01");
    EXPECT_TRUE(plate("Tray01").isCustomer);
    EXPECT_EQ(slotsShown(), "");
    EXPECT_NE(key(pref::kDonutGameTutorial), "Done");
    step(1.1);
    EXPECT_EQ(tutText(), "\n   KUDOS! \n\n Now hunt for\n     Glory!!");
    EXPECT_TRUE(guiderShown());
    EXPECT_EQ(key(pref::kDonutGameTutorial), "Done");
    step(2);
    EXPECT_FALSE(guiderShown());
    EXPECT_TRUE(panelShown());  // the panel is left up
    EXPECT_GT(ui().currentCoins, 0);

    // The level now plays without the tutorial: a fried donut no longer stops the game.
    ASSERT_TRUE(tap("Ingredient_Donut"));
    ASSERT_TRUE(fried("Fryer01"));
    step(1);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_EQ(slotsShown(), "");
    ASSERT_TRUE(tap("Fryer01"));
    EXPECT_TRUE(plate("Tray01").isBunFull);
}

// The walkthrough's frozen steps can be paused: the panel hides, resuming lets the game run
// with the step's highlight still shown, and the next tap carries the walkthrough on to its
// end. Paused at a frozen step, Retry starts the level and its walkthrough afresh.
TEST_F(DonutFirstLevel, AFrozenStepCanBePausedResumedOrRetried) {
    untilDonutAsked();
    ASSERT_TRUE(tap("PauseButton"));
    EXPECT_TRUE(shown("PausePanel"));
    EXPECT_TRUE(game::TheMainUISystem::isPause);
    EXPECT_FALSE(panelShown());
    ASSERT_TRUE(tap("ResumeButton"));
    frames(10);
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_FALSE(game::TheMainUISystem::isPause);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_EQ(slotsShown(), "0");
    frames(10);  // the kitchen answers once the closed panel's moment has passed

    ASSERT_TRUE(tap("Ingredient_Donut"));
    EXPECT_EQ(tutText(), "\n   GREAT!");
    ASSERT_TRUE(fried("Fryer01"));
    frames(1);
    ASSERT_FLOAT_EQ(timeScale(), 0);
    ASSERT_TRUE(tap("PauseButton"));
    ASSERT_TRUE(tap("ResumeButton"));
    frames(10);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    frames(10);
    ASSERT_TRUE(tap("Fryer01"));
    EXPECT_TRUE(plate("Tray01").isBunFull);
    untilSeated();
    order(*gc().currentCustomers.front()->GetComponent<game::TheCustomerController>(), {10});
    tapAndWait("Tray01");
    step(1.1);
    EXPECT_EQ(key(pref::kDonutGameTutorial), "Done");

    pref::Write(world.prefs, pref::kDonutGameTutorial, "");
    untilDonutAsked();
    ASSERT_TRUE(tap("PauseButton"));
    ASSERT_TRUE(tap("PauseRetryButton"));
    frames(1);
    EXPECT_FALSE(game::TheMainUISystem::isPause);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_FALSE(shown("PausePanel"));
    step(3.6);
    EXPECT_EQ(tutText(), " Now let's cook\n  Some Donuts.\n\n Tap on DONUT!");
    EXPECT_FLOAT_EQ(timeScale(), 0);
    ASSERT_TRUE(tap("Ingredient_Donut"));
    EXPECT_TRUE(stove("Fryer01").isStoveFull);
}

// With every tray holding a donut the fryer tap can move nothing, and a frozen game would
// never fly a tray to its customer to free one: the fried donut lets the game run.
TEST_F(DonutFirstLevel, AFriedDonutFreezesOnlyWhileATrayCanTakeIt) {
    untilDonutAsked();
    ASSERT_TRUE(tap("Ingredient_Donut"));
    ASSERT_TRUE(fried("Fryer01"));
    ASSERT_TRUE(tap("Fryer01"));  // Tray01 full

    ASSERT_TRUE(tap("Ingredient_Donut"));
    ASSERT_TRUE(fried("Fryer01"));
    frames(1);
    EXPECT_FLOAT_EQ(timeScale(), 0) << "Tray02 is free";
    ASSERT_TRUE(tap("Fryer01"));  // Tray02 full
    EXPECT_TRUE(plate("Tray02").isBunFull);
    EXPECT_FLOAT_EQ(timeScale(), 1);

    ASSERT_TRUE(tap("Ingredient_Donut"));
    ASSERT_TRUE(fried("Fryer01"));
    frames(1);
    EXPECT_FLOAT_EQ(timeScale(), 1) << "no tray is free";
    EXPECT_TRUE(markerShown(1));

    // The game runs, so a served tray flies off and the fried donut can follow.
    untilSeated();
    auto* c = gc().currentCustomers.front()->GetComponent<game::TheCustomerController>();
    order(*c, {10});
    tapAndWait("Tray01");
    ASSERT_TRUE(tap("Fryer01"));
    EXPECT_TRUE(plate("Tray01").isBunFull);
    step(1.1);
    EXPECT_EQ(key(pref::kDonutGameTutorial), "Done");
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

// A run left half-way starts over: the once-guard is reset, so the first donut continues
// the walkthrough again. A finished walkthrough, or another level, never acts.
struct Replay {
    const char* tutorial;
    int level;
};

// What the test list shows for a case.
void PrintTo(const Replay& r, std::ostream* os) { *os << "tutorial \"" << r.tutorial << "\" on level " << r.level; }

class DonutFirstLevelReplay : public DonutFirstLevel, public ::testing::WithParamInterface<Replay> {};

TEST_P(DonutFirstLevelReplay, StartsOverOnlyWhileUnfinishedOnLevelOne) {
    const Replay k = GetParam();
    world.prefs.SetString("DonutGameTutorial", k.tutorial);
    world.prefs.SetString("Tut_Active", "Active");  // a donut went into a fryer last time
    world.prefs.SetInt("D_TutClick", 2);
    game::TheLevelManager::currentLevel = k.level;
    if (std::string(k.tutorial) != "Done" && k.level == 1) {
        untilDonutAsked();
        EXPECT_EQ(key(pref::kTut_Active), "DisActive");
        ASSERT_TRUE(tap("Ingredient_Donut"));
        EXPECT_FLOAT_EQ(timeScale(), 1);
        EXPECT_EQ(slotsShown(), "1");
        return;
    }
    load("DonutGame");
    step(4);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(key(pref::kTut_Active), "Active");
    EXPECT_EQ(gate(), 2);
    ASSERT_TRUE(tap("Ingredient_Donut"));
    EXPECT_TRUE(stove("Fryer01").isStoveFull);
    ASSERT_TRUE(fried("Fryer01"));
    frames(1);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_EQ(slotsShown(), "");
}

INSTANTIATE_TEST_SUITE_P(Saves, DonutFirstLevelReplay,
                         ::testing::Values(Replay{"", 1}, Replay{"Active", 1}, Replay{"Done", 1}, Replay{"", 2}),
                         [](const ::testing::TestParamInfo<Replay>& i) {
                             const std::string tutorial = *i.param.tutorial ? i.param.tutorial : "Fresh";
                             return tutorial + "OnLevel" + std::to_string(i.param.level);
                         });

}  // namespace
