#include <ostream>
#include <string>

#include "game/kitchen/JuicerMachineController.h"
#include "tests/game/DonutTutorialFixture.h"

namespace pref = game::pref;

namespace {

// The level where each topping first comes, its hint's key, slot and text.
struct Topping {
    int level;
    pref::StringKey key;
    int slot;
    const char* text;
};
const Topping kToppings[] = {
    {4, pref::kDonutGameTutorial_C, 4, "Chocolate Donut!\n\n        Yummy.... "},
    {12, pref::kDonutGameTutorial_CC, 5, "Some Customers\n prefer Coconut \n in their Donut! "},
    {24, pref::kDonutGameTutorial_S, 6, "Some Customers\n  prefer \n Strawberry \n Flavour! "},
    {35, pref::kDonutGameTutorial_SR, 7, "Some Customers\n  prefer \n Strawberry with \n Rainbow\n Sprinkles! "},
};

class DonutHints : public DonutTutorialFixture {
protected:
    // Stores every donut tutorial as done but `open`, loads the level and lets nobody come
    // (customers pop their orders with the hint's sound).
    void openLevel(int level, std::initializer_list<pref::StringKey> open) {
        world.prefs.SetString("DonutGameTutorial", "Done");
        for (const auto& k : {pref::kDonutGameTutorial_C, pref::kDonutGameTutorial_CC, pref::kDonutGameTutorial_S,
                              pref::kDonutGameTutorial_SR, pref::kDonutGameTutorial_Shake})
            pref::Write(world.prefs, k, pref::kDone);
        for (const auto& k : open) pref::Write(world.prefs, k, "");
        world.prefs.SetInt("D_TutClick", 2);
        game::TheLevelManager::currentLevel = level;
        load("DonutGame");
        std::fill(gc().availableSeatForCustomers.begin(), gc().availableSeatForCustomers.end(), false);
        frames(1);
    }
};

// What the test list shows for a case.
void PrintTo(const Topping& t, std::ostream* os) { *os << "level " << t.level << ", slot " << t.slot; }

class ToppingHint : public DonutHints, public ::testing::WithParamInterface<Topping> {};

// The hint talks, frames the new topping, marks it with a pop, and lets the game run all along.
TEST_P(ToppingHint, ShowsTheNewToppingOnceWhileTheGameRuns) {
    const Topping t = GetParam();
    openLevel(t.level, {t.key});
    EXPECT_EQ(gate(), 1);
    EXPECT_FALSE(panelShown());
    step(0.4);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(tutText(), t.text);
    EXPECT_EQ(slotsShown(), "");
    step(2);
    EXPECT_EQ(slotsShown(), std::to_string(t.slot));
    EXPECT_FALSE(guiderImage());
    EXPECT_FALSE(guiderShown());
    EXPECT_EQ(key(t.key), "Active");
    EXPECT_EQ(popSounds(), 0);
    step(2);
    EXPECT_TRUE(markerShown(t.slot));
    EXPECT_EQ(popSounds(), 1);
    EXPECT_EQ(key(t.key), "Done");
    EXPECT_EQ(gate(), 2);
    EXPECT_TRUE(panelShown());
    step(2.3);
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(guiderImage());
    EXPECT_EQ(slotsShown(), std::to_string(t.slot));  // the topping stays framed
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_EQ(popSounds(), 1);
}

INSTANTIATE_TEST_SUITE_P(Donut, ToppingHint, ::testing::ValuesIn(kToppings),
                         [](const ::testing::TestParamInfo<Topping>& i) {
                             return "Level" + std::to_string(i.param.level);
                         });

// A hint already done leaves the level alone, the stored gate included.
TEST_F(DonutHints, AToppingHintDoneBeforeDoesNotShowAgain) {
    openLevel(35, {});
    step(7);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(slotsShown(), "");
    EXPECT_EQ(gate(), 2);
    EXPECT_EQ(popSounds(), 0);
}

// The juicer's level: its hint holds the juicer back while it talks, then each stage of the
// first shake brings up the next hint at the player's pace, and the game never stops.
TEST_F(DonutHints, TheShakeChainFollowsTheFirstShake) {
    openLevel(45, {pref::kDonutGameTutorial_Shake});
    auto& juicer = *find<game::JuicerMachineController>("Juicer");
    EXPECT_EQ(gate(), 1);
    step(1);
    ASSERT_TRUE(tap("Juicer"));
    EXPECT_FALSE(juicer.isShaking) << "refused while the hint talks";
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(tutText(), "Now serve your\n customers with\n Shakes too!  ");
    step(1.6);  // 2.6 s in
    EXPECT_EQ(gate(), 2);
    EXPECT_EQ(slotsShown(), "8");
    EXPECT_FALSE(guiderImage());
    EXPECT_EQ(key(pref::kDonutGameTutorial_Shake), "Active");
    step(0.5);
    EXPECT_EQ(key(pref::kDonutGameTutorial_Shake), "Done");
    EXPECT_FALSE(guiderShown());
    EXPECT_TRUE(guiderImage());
    step(2);  // the chain waits for the player
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(slotsShown(), "8");

    ASSERT_TRUE(tap("Juicer"));
    EXPECT_TRUE(juicer.isShaking);
    EXPECT_EQ(tutText(), " Nice!!\n  Now wait for\n  Shake to mix.  ");
    EXPECT_TRUE(guiderShown());
    EXPECT_EQ(slotsShown(), "");
    step(3.1);
    EXPECT_EQ(key(pref::kDonutGameTutorial_Shaking), "Done");
    EXPECT_FALSE(guiderShown());

    for (int i = 0; i < 30 * 8 && juicer.isShaking; ++i) frames(1);
    ASSERT_FALSE(juicer.isShaking);
    EXPECT_EQ(key(pref::kDonutGameTutorial_ShakeFruit), "Active");
    step(0.5);
    EXPECT_EQ(tutText(), " Now add\n  some fruit\n  ingredients.  ");
    EXPECT_EQ(slotsShown(), "9");
    EXPECT_TRUE(guiderShown());
    EXPECT_FALSE(guiderImage());
    step(3);
    EXPECT_EQ(key(pref::kDonutGameTutorial_ShakeFruit), "Done");
    EXPECT_FALSE(guiderShown());

    ASSERT_TRUE(tap("Ingredient_Fruit"));
    EXPECT_EQ(slotsShown(), "");
    step(0.5);
    EXPECT_EQ(tutText(), " Now add\n  some waffers\n  ingredients.  ");
    EXPECT_EQ(slotsShown(), "10");
    step(3);
    EXPECT_EQ(key(pref::kDonutGameTutorial_ShakeWaffer), "Done");

    ASSERT_TRUE(tap("Ingredient_Wafer"));
    EXPECT_EQ(slotsShown(), "");
    step(0.5);
    EXPECT_EQ(tutText(), " Great!!\n Now your Shake\n is ready to serve.  ");
    EXPECT_TRUE(guiderShown());
    EXPECT_TRUE(guiderImage());
    EXPECT_NE(key(pref::kDonutGameTutorial_ShakeDone), "Done");
    step(4);
    EXPECT_EQ(key(pref::kDonutGameTutorial_ShakeDone), "Done");
    EXPECT_FALSE(panelShown());
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

// A shake hint left "Active" by an earlier run shows at its next event, on any level; one
// that is done does not.
TEST_F(DonutHints, AShakeHintLeftActiveShowsAgainAtItsEvent) {
    world.prefs.SetInt(pref::ItemLevel(pref::k04_JuicerMachine).name, 2);  // no juicer hint
    pref::Write(world.prefs, pref::kDonutGameTutorial_Shaking, pref::kActive);
    pref::Write(world.prefs, pref::kDonutGameTutorial_ShakeFruit, pref::kDone);
    openLevel(50, {});
    ASSERT_TRUE(tap("Juicer"));
    EXPECT_EQ(tutText(), " Nice!!\n  Now wait for\n  Shake to mix.  ");
    step(3.1);
    EXPECT_EQ(key(pref::kDonutGameTutorial_Shaking), "Done");
    auto& juicer = *find<game::JuicerMachineController>("Juicer");
    for (int i = 0; i < 30 * 8 && juicer.isShaking; ++i) frames(1);
    step(4);
    EXPECT_EQ(tutText(), " Nice!!\n  Now wait for\n  Shake to mix.  ") << "the fruit hint was done";
    EXPECT_EQ(slotsShown(), "");
}

// A gate left shut by a hint cut short, whose item has been upgraded since so that the hint
// never comes back, opens once this level's hints are past their shut seconds; the taps it
// held back answer again.
TEST_F(DonutHints, AGateLeftShutByAHintCutShortOpensAfterTheHintsSeconds) {
    world.prefs.SetInt(pref::ItemLevel(pref::k04_JuicerMachine).name, 2);
    world.prefs.SetInt(pref::ItemLevel(pref::k08_ChocoBowl).name, 2);
    pref::Write(world.prefs, pref::kDonutGameTutorial_Shaking, "");
    openLevel(50, {});
    pref::Write(world.prefs, pref::kDonutGameTutorial_C, pref::kActive);  // the cut-short hint
    world.prefs.SetInt("D_TutClick", 1);
    auto& juicer = *find<game::JuicerMachineController>("Juicer");
    ASSERT_TRUE(tap("Juicer"));
    EXPECT_FALSE(juicer.isShaking);
    step(4.3);
    EXPECT_EQ(gate(), 1) << "a hint of this level could still hold it";
    step(0.2);
    EXPECT_EQ(gate(), 2);
    EXPECT_TRUE(logged("D_TutClick was left at 1; the donut taps answer again"));
    ASSERT_TRUE(tap("Juicer"));
    EXPECT_TRUE(juicer.isShaking);
}

// A save past level 1 whose walkthrough never finished (no gate stored) would keep the
// donut bin shut on every level, since the walkthrough runs on level 1 only.
TEST_F(DonutHints, ADonutBinShutPastLevelOneOpensAfterTheHintsSeconds) {
    world.prefs.SetString("DonutGameTutorial", "");
    world.prefs.SetInt("D_TutClick", 0);
    game::TheLevelManager::currentLevel = 2;
    load("DonutGame");
    frames(1);
    ASSERT_TRUE(tap("Ingredient_Donut"));
    EXPECT_FALSE(stove("Fryer01").isStoveFull);
    step(4.5);
    EXPECT_EQ(gate(), 2);
    ASSERT_TRUE(tap("Ingredient_Donut"));
    EXPECT_TRUE(stove("Fryer01").isStoveFull);
    EXPECT_FALSE(panelShown());
}

}  // namespace
