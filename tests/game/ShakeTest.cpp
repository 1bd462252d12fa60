/*
 * Follows a shake through the donut kitchen: the juicer blends and fills the empty glasses, the
 * bowls add fruit and then wafers, and a tap on a glass sends its shake to a customer who ordered
 * it. The glass keeps the value of the flying shake apart from that of the one it holds, so it can
 * be refilled during a flight, and coins are counted on arrival. Machine levels and tutorial hints
 * come from prefs, which the tests write before loading the scene. The later tests cover a lost
 * receiver, the looks for each juicer level and the tutorial gates.
 */
#include "engine/render/Animation.h"
#include "game/common/PrefKeys.h"
#include "game/progression/TheBoostActivator.h"
#include "game/kitchen/JuicerMachineController.h"
#include "game/kitchen/ShakeController.h"
#include "tests/game/DrinksFixture.h"

using game::ShakeController;
namespace pref = game::pref;

namespace {

class Shake : public DrinksFixture {
protected:
    // Runs before any scene is loaded, so a test can still overwrite these prefs in its body. The
    // tutorial tests do so to bring the gates back.
    Shake() {
        game::TheLevelManager::currentLevel = 45;
        world.prefs.SetInt(pref::ItemLevel(pref::k04_JuicerMachine).name, 1);
        world.prefs.SetInt(pref::ItemLevel(pref::k07_Glass).name, 3);
        pref::Write(world.prefs, pref::kDonutGameTutorial_Shaking, pref::kDone);
        pref::Write(world.prefs, pref::kDonutGameTutorial_ShakeFruit, pref::kDone);
        // The hints for the juicer and the toppings new at this level hold the juicer back
        // for their first seconds.
        for (const auto& hint : {pref::kDonutGameTutorial_Shake, pref::kDonutGameTutorial_C, pref::kDonutGameTutorial_CC,
                                 pref::kDonutGameTutorial_S, pref::kDonutGameTutorial_SR})
            pref::Write(world.prefs, hint, pref::kDone);
    }
    ShakeController& glass(int i) { return *find<ShakeController>("ShakeGlass0" + std::to_string(i)); }
    game::JuicerMachineController& juicer() { return *find<game::JuicerMachineController>("Juicer"); }
    // Reads the id from the shake in the glass, which changes with its toppings: 15 plain, 16 with
    // fruit, 17 with fruit and wafers. The glass must hold a shake.
    int heldID(int i) { return idOf(glass(i).shake()); }
    // The limit of 8 seconds leaves room for the blend of about 7. A failed ASSERT here ends only
    // this helper, and the calling test runs on.
    void blend() {
        ASSERT_TRUE(tap("Juicer"));
        ASSERT_TRUE(stepUntil(8, [&] { return !juicer().isShaking; }));
    }
};

TEST_F(Shake, OneBlendFillsEveryEmptyGlassWithAPlainShakeWorthTheLevelsCoins) {
    load("DonutGame");
    frames(2);
    engine::GameObject* bar = world.Find("ProcessBar_Juicer");
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(tap("Juicer"));
    EXPECT_TRUE(juicer().isShaking);
    EXPECT_TRUE(juicer().gameObject().GetComponent<engine::Animator>()->enabled);
    step(1);
    // The tap itself succeeds, since it reaches the juicer. That it has no effect shows in the
    // sound, still played once.
    ASSERT_TRUE(tap("Juicer"));  // while it blends: nothing more
    EXPECT_EQ(played("juicer_7s"), 1);
    EXPECT_TRUE(bar->GetComponent<engine::MeshRenderer>()->enabled);
    // Brackets the end of the blend: about 6.8 seconds after the start the glass is still empty,
    // and at about 7.1 it is full.
    step(5.8);
    EXPECT_FALSE(glass(1).isShakeFull);
    step(0.3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(glass(i).isShakeFull);
        EXPECT_EQ(heldID(i), 15);
        EXPECT_EQ(glass(i).productValue, 3);
        EXPECT_EQ(glass(i).shake()->GetComponent<engine::SpriteRenderer>()->sprite, "shake_vanilla_glass");
        // While a shake stands in the glass, the shake's own sprite is shown and that of the empty
        // glass is off.
        EXPECT_FALSE(glass(i).gameObject().GetComponent<engine::SpriteRenderer>()->enabled);
    }
    EXPECT_FALSE(juicer().isShaking);
    EXPECT_FALSE(juicer().gameObject().GetComponent<engine::Animator>()->enabled);
    EXPECT_EQ(played("ready"), 1);
    // The progress bar is checked one frame after the blend ends, not in the same frame as the
    // juicer's own state.
    frames(1);
    EXPECT_FALSE(bar->GetComponent<engine::MeshRenderer>()->enabled);

    ASSERT_TRUE(tap("Juicer"));  // every glass full
    EXPECT_FALSE(juicer().isShaking);
    EXPECT_EQ(played("juicer_7s"), 1);
}

// A bowl serves one glass for each tap, the first that can take the topping: fruit goes to a plain
// shake, wafers to one that has fruit but no wafers. A tap that finds no such glass changes
// nothing.
TEST_F(Shake, FruitThenWafersRaiseTheShakeOnceEachAndWafersNeedFruit) {
    load("DonutGame");
    frames(2);
    blend();
    ASSERT_TRUE(tap("Ingredient_Wafer"));  // no glass has fruit yet
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(heldID(i), 15);
    EXPECT_EQ(glass(1).productValue, 3);

    ASSERT_TRUE(tap("Ingredient_Fruit"));
    EXPECT_EQ(heldID(1), 16);
    EXPECT_TRUE(glass(1).isFruit);
    EXPECT_EQ(glass(1).productValue, 5);  // 3 + 2
    EXPECT_EQ(glass(1).shake()->GetComponent<engine::SpriteRenderer>()->sprite, "shake_fruit_glass");
    ASSERT_TRUE(tap("Ingredient_Wafer"));
    EXPECT_EQ(heldID(1), 17);
    EXPECT_TRUE(glass(1).isWafer);
    EXPECT_EQ(glass(1).productValue, 7);  // + 2
    ASSERT_TRUE(tap("Ingredient_Wafer"));  // only glass 1 had fruit
    EXPECT_EQ(glass(1).productValue, 7);
    EXPECT_EQ(heldID(2), 15);
    ASSERT_TRUE(tap("Ingredient_Fruit"));  // the next plain shake
    EXPECT_EQ(heldID(2), 16);
    EXPECT_EQ(glass(1).productValue, 7);
    // Three toppings landed: fruit and wafers on glass 1 and fruit on glass 2. The two wafer taps
    // without a fitting glass made no sound.
    EXPECT_EQ(played("plate_placement"), 3);
}

TEST_F(Shake, AGlassWhoseShakeFliesIgnoresTapsAndTheCustomerIsBookedOnce) {
    auto seated = seat("DonutGame", 1);
    game::TheBoostActivator::isRockLightActive = true;
    // Two of the same shake are ordered, so the customer would still accept another booking. Only
    // the glass's own state can stop the second tap from making one.
    giveOrder(*seated[0], {kShakeWaferSlot, kShakeWaferSlot});
    blend();
    ASSERT_TRUE(tap("Ingredient_Fruit"));
    ASSERT_TRUE(tap("Ingredient_Wafer"));
    ASSERT_TRUE(tap("ShakeGlass01"));
    EXPECT_TRUE(glass(1).isCustomer);
    EXPECT_FALSE(glass(1).isShakeFull);
    EXPECT_TRUE(glass(1).gameObject().GetComponent<engine::SpriteRenderer>()->enabled);  // the empty glass
    ASSERT_TRUE(tap("ShakeGlass01"));
    // totalOrders drops from 2 to 1 when the shake is booked, tempTotalOrders when it arrives. The
    // ignored tap leaves the first at 1, and as one shake is still due the customer has no leaving
    // mood yet.
    EXPECT_EQ(seated[0]->totalOrders, 1);
    ASSERT_TRUE(stepUntil(2, [&] { return !glass(1).isCustomer; }));
    EXPECT_EQ(coins(), 8);  // 3 + 2 + 2 and a tip of 1
    EXPECT_EQ(seated[0]->tempTotalOrders, 1);
    EXPECT_TRUE(seated[0]->leavingMood.empty());
    EXPECT_EQ(glass(1).transform().childCount(), 0);
}

TEST_F(Shake, AShakePouredWhileTheServedOneFliesKeepsItsOwnValueAndTakesTheToppings) {
    auto seated = seat("DonutGame", 1);
    giveOrder(*seated[0], {kShakeSlot});
    // The usual blend of about 7 seconds would outlast the flight, which ends within 2. With the
    // timer at 0 the glass can be filled again while the first shake is still in the air.
    juicer().shakeTimer = 0;
    blend();
    ASSERT_TRUE(tap("ShakeGlass01"));
    // coke refers to the shake that was sent off, and shake() to the one standing in the glass, so
    // the two differ after the refill.
    const engine::ObjRef flying = glass(1).coke;
    ASSERT_TRUE(flying);
    ASSERT_TRUE(tap("Juicer"));
    frames(2);
    ASSERT_TRUE(glass(1).isCustomer);  // still on its way
    ASSERT_TRUE(glass(1).isShakeFull);
    EXPECT_NE(glass(1).shake(), flying.get());
    ASSERT_TRUE(tap("Ingredient_Fruit"));
    EXPECT_EQ(heldID(1), 16);
    EXPECT_EQ(idOf(flying.get()), 15);
    // The fruit raises only the standing shake, 3 + 2 = 5, while the flying one keeps the 3 it
    // left with. The arrival therefore pays 3, not 5, and must not clear the new shake's value.
    EXPECT_EQ(glass(1).productValue, 5);
    EXPECT_EQ(glass(1).flyingValue, 3);

    ASSERT_TRUE(stepUntil(2, [&] { return !glass(1).isCustomer; }));
    EXPECT_EQ(coins(), 3);
    EXPECT_EQ(seated[0]->leavingMood, "happy");
    EXPECT_EQ(glass(1).productValue, 5);
    EXPECT_EQ(heldID(1), 16);
}

TEST_F(Shake, AReceiverGoneMidFlightTakesNothingAndTheGlassFillsAgain) {
    auto seated = seat("DonutGame", 1);
    giveOrder(*seated[0], {kShakeSlot});
    juicer().shakeTimer = 0;
    blend();
    ASSERT_TRUE(tap("ShakeGlass01"));
    // Taken before the customer is destroyed, to show that the shake in the air goes too.
    const engine::ObjRef flying = glass(1).coke;
    world.Destroy(&seated[0]->gameObject());
    frames(2);
    EXPECT_FALSE(flying);
    EXPECT_FALSE(glass(1).isCustomer);
    EXPECT_EQ(glass(1).flyingValue, 0);
    EXPECT_EQ(coins(), 0);
    // The glass has to be released fully, flag and flying value included, or this second blend
    // could not fill it.
    blend();
    EXPECT_TRUE(glass(1).isShakeFull);
    EXPECT_EQ(glass(1).productValue, 3);
}

TEST_F(Shake, TheJuicerLevelSetsLooksTemplatesAndCoinsAndAnUnknownLevelChangesNothing) {
    struct Case {
        int level;
        const char* juicerLook;
        const char* glassLook;
        const char* shake;
    };
    // The glass level stays at the constructor's 3 in every case, so the changing glass look
    // follows the juicer level alone.
    const Case cases[] = {
        {2, "juicer_silver", "glass_shake_silver", "DoPro_06_L2_Shake"},
        {3, "juicer_gold", "glass_shake_gold", "DoPro_06_L3_Shake"},
        {5, "juicer", "glass_shake", "DoPro_06_L1_Shake"},  // the fit-out also leaves the scene as it is
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        // The level takes effect when the scene loads, so it is written first and the scene loaded
        // again for each case.
        world.prefs.SetInt(pref::ItemLevel(pref::k04_JuicerMachine).name, k.level);
        load("DonutGame");
        frames(2);
        EXPECT_EQ(juicer().gameObject().GetComponent<engine::SpriteRenderer>()->sprite, k.juicerLook);
        EXPECT_EQ(glass(1).gameObject().GetComponent<engine::SpriteRenderer>()->sprite, k.glassLook);
        EXPECT_EQ(juicer().readyShake->name, k.shake);
    }
}

TEST_F(Shake, TheDonutTutorialHoldsTheJuicerAndTheFruitBackButNotTheWafers) {
    struct Case {
        const char* shaking;
        const char* fruit;
        int dTutClick;
        bool blends, fruits;
    };
    // Each gate opens when its own hint is "Done" or the click count is 2. In the last case
    // "Active" with a count of 1 keeps the juicer shut, while the finished fruit hint lets the
    // fruit through.
    const Case cases[] = {
        {"", "", 0, false, false},
        {"", "", 2, true, true},
        {"Done", "", 0, true, false},
        {"Active", "Done", 1, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.shaking) + "/" + k.fruit + "/" + std::to_string(k.dTutClick));
        pref::Write(world.prefs, pref::kDonutGameTutorial_Shaking, k.shaking);
        pref::Write(world.prefs, pref::kDonutGameTutorial_ShakeFruit, k.fruit);
        pref::Write(world.prefs, pref::kD_TutClick, k.dTutClick);
        load("DonutGame");
        frames(2);
        ASSERT_TRUE(tap("Juicer"));
        EXPECT_EQ(juicer().isShaking, k.blends);
        // A shake put in by hand, for the bowls.
        juicer().FillGlass();
        ASSERT_TRUE(tap("Ingredient_Fruit"));
        EXPECT_EQ(glass(1).isFruit, k.fruits);
        // Wafers need fruit, which the gate may have just refused. Setting it by hand leaves the
        // tutorial as the only thing that could stop the wafers, and it does not.
        glass(1).isFruit = true;
        ASSERT_TRUE(tap("Ingredient_Wafer"));
        EXPECT_TRUE(glass(1).isWafer);
    }
}

// Each step arms the hint for the next: the tap on the juicer its own, the end of the blend the
// fruit's, the wafers the closing one. A hint already done keeps its value.
TEST_F(Shake, TheBlendArmsTheShakeHintsThatAreNotDone) {
    pref::Write(world.prefs, pref::kDonutGameTutorial_Shaking, "");
    // The shaking hint is not done here, so the click count of 2 is what lets the juicer start.
    pref::Write(world.prefs, pref::kD_TutClick, 2);
    pref::Write(world.prefs, pref::kDonutGameTutorial_ShakeFruit, "");
    pref::Write(world.prefs, pref::kDonutGameTutorial_ShakeWaffer, pref::kDone);
    load("DonutGame");
    frames(2);
    ASSERT_TRUE(tap("Juicer"));
    EXPECT_EQ(pref::Read(world.prefs, pref::kDonutGameTutorial_Shaking), pref::kActive);
    // Still empty during the blend, because there is no shake to put fruit on until the glasses
    // are filled.
    EXPECT_EQ(pref::Read(world.prefs, pref::kDonutGameTutorial_ShakeFruit), "");
    ASSERT_TRUE(stepUntil(8, [&] { return !juicer().isShaking; }));
    EXPECT_EQ(pref::Read(world.prefs, pref::kDonutGameTutorial_ShakeFruit), pref::kActive);
    ASSERT_TRUE(tap("Ingredient_Fruit"));
    // The fruit would arm the wafer hint at this point, but the constructor of this run's state
    // marked it done, and it must not go back to active.
    EXPECT_EQ(pref::Read(world.prefs, pref::kDonutGameTutorial_ShakeWaffer), pref::kDone);
    ASSERT_TRUE(tap("Ingredient_Wafer"));
    EXPECT_EQ(pref::Read(world.prefs, pref::kDonutGameTutorial_ShakeDone), pref::kActive);
}

}  // namespace
