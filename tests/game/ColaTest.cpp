/*
 * Plays the cola machine on burger level 2 with real taps and reads the result from the glasses,
 * the customers and the coin total. A test first writes the prefs that set machine and glass
 * levels, then seats customers, gives them orders and taps the machine. A tap moves a cola from a
 * full glass towards a waiting customer; the coins are checked once that flight ends. Glass state
 * ties the steps together: coffeeReady says it can be served, isCustomer says its last cola is
 * still in the air.
 */
#include "game/common/PrefKeys.h"
#include "game/progression/TheBoostActivator.h"
#include "game/kitchen/TheDrinkController.h"
#include "game/kitchen/TheGlassController.h"
#include "game/kitchen/TheProductController.h"
#include "tests/game/DrinksFixture.h"

using game::TheCustomerController;
using game::TheDrinkController;
namespace pref = game::pref;

namespace {

class Cola : public DrinksFixture {
protected:
    // Runs before a scene is loaded, so the tutorial gate does not hold the machine back. The
    // tutorial test overwrites the same key later with its own values.
    Cola() {
        pref::Write(world.prefs, pref::kGameTutorial, pref::kDone);
        game::TheLevelManager::currentLevel = 2;
    }
    // The index counts from 1 and has one digit: glass(1) is "ColaGlass01".
    TheDrinkController& glass(int i) { return *find<TheDrinkController>("ColaGlass0" + std::to_string(i)); }
    game::TheGlassController& machine() { return *find<game::TheGlassController>("ColaMachine"); }
    // Goes false within the tap itself, so tests read it right after tap() with no frame in
    // between.
    bool full(int i) { return glass(i).coffeeReady; }
};

TEST_F(Cola, TwoFullGlassesAreServedInSearchOrderEachFlyingItsOwnColaToItsOwnCustomer) {
    world.prefs.SetInt(pref::ItemLevel(pref::k01_ColaMachine).name, 2);  // two glasses
    auto seated = seat("BurgerGame", 2);
    for (auto* c : seated) giveOrder(*c, {kColaSlot});
    ASSERT_EQ(machine().allGlasses.size(), 2u);
    ASSERT_TRUE(full(1) && full(2));
    // Puts the second customer ahead of the first, so glass 1 must pick its receiver by patience,
    // not by seating order.
    seated[1]->currentcustomerWaitingTime = 5;  // the one with the least patience left

    ASSERT_TRUE(tap("ColaMachine"));
    EXPECT_FALSE(full(1));
    // One tap empties one glass, even with two colas on order.
    EXPECT_TRUE(full(2));
    ASSERT_TRUE(tap("ColaMachine"));
    EXPECT_FALSE(full(2));
    // Each glass took its cola and receiver at its own serve.
    EXPECT_EQ(glass(1).curCustomer, seated[1]->gameObjectRef());
    // The first customer is next in line once the more impatient one has its cola.
    EXPECT_EQ(glass(2).curCustomer, seated[0]->gameObjectRef());
    EXPECT_NE(glass(1).coke, glass(2).coke);
    EXPECT_EQ(idOf(glass(1).coke.get()), 5);

    // isCustomer drops when the cola lands, so this waits for both flights before moods and coins
    // are read.
    ASSERT_TRUE(stepUntil(3, [&] { return !glass(1).isCustomer && !glass(2).isCustomer; }));
    for (auto* c : seated) EXPECT_EQ(c->leavingMood, "happy");
    EXPECT_EQ(coins(), 10);  // 5 a cola at glass level 1
    EXPECT_EQ(played("delivery"), 2);
}

TEST_F(Cola, AServedGlassFillsAgainFromTheServeAndIsNotServedAgainWhileItsColaFlies) {
    world.prefs.SetInt(pref::ItemLevel(pref::k01_ColaMachine).name, 3);  // "ColaTime" 3
    auto seated = seat("BurgerGame", 3);
    for (auto* c : seated) giveOrder(*c, {kColaSlot});
    ASSERT_TRUE(full(1));
    // The refill below is timed against this value: not full 2.9 s after the serve, full at 3.1 s.
    EXPECT_EQ(glass(1).coffeeTimer, 3);

    ASSERT_TRUE(tap("ColaMachine"));
    step(2.9);
    EXPECT_FALSE(full(1));
    step(0.2);
    EXPECT_TRUE(full(1));

    // A glass full again before its cola lands is passed over for the next full glass.
    for (TheDrinkController* g : {&glass(1), &glass(2), &glass(3)}) g->coffeeTimer = 0;
    ASSERT_TRUE(tap("ColaMachine"));  // glass 1 again
    ASSERT_TRUE(glass(1).isCustomer);
    // With a timer of 0 one frame refills the glass while its cola is still flying. That gives the
    // state under test: full and isCustomer both true.
    frames(1);
    ASSERT_TRUE(full(1) && glass(1).isCustomer);
    // Held to compare after the next tap: the same reference means glass 1 did not launch a second
    // cola over the first.
    const engine::ObjRef flying = glass(1).coke;
    ASSERT_TRUE(tap("ColaMachine"));
    EXPECT_EQ(glass(1).coke, flying);
    EXPECT_TRUE(glass(2).isCustomer);
    // The one child is the cola in flight.
    EXPECT_EQ(glass(1).transform().childCount(), 1);
}

TEST_F(Cola, TheBurgerTutorialHoldsTheMachineBackUntilItAsksForTheCola) {
    struct Case {
        const char* tutorial;
        const char* ketchupHint;
        int tutClick;
        bool serves;
    };
    // With the tutorial unfinished, click 0 or 5 holds the machine and 6 releases it. A finished
    // tutorial with the ketchup hint "Active" follows the same gate, while both "Done" serves even
    // at click 0.
    const Case cases[] = {
        {"", "", 0, false},           {"", "", 5, false},         {"", "", 6, true},
        {"Done", "Active", 0, false}, {"Done", "Active", 6, true}, {"Done", "Done", 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.tutorial) + "/" + k.ketchupHint + "/" + std::to_string(k.tutClick));
        pref::Write(world.prefs, pref::kGameTutorial, k.tutorial);
        pref::Write(world.prefs, pref::kTutClick, k.tutClick);
        auto seated = seat("BurgerGame", 1);
        // As while the ketchup hint runs: a level starting with the key left "Active" and no
        // hint to run sets it back.
        pref::Write(world.prefs, pref::kGameTutorial_K, k.ketchupHint);
        giveOrder(*seated[0], {kColaSlot});
        ASSERT_TRUE(full(1));
        // The tap reports a hit in the refused cases too, so refusal shows in the glass staying
        // full and the customer getting nothing.
        ASSERT_TRUE(tap("ColaMachine"));
        EXPECT_EQ(!full(1), k.serves);
        EXPECT_EQ(seated[0]->isCustomerGetProduct, k.serves);
    }
}

TEST_F(Cola, TheLightsBoostTipsFifteenPercentOfTheGlassLevelsCola) {
    struct Case {
        int glassLevel;
        int credited;
        const char* tipLabel;
    };
    // At glass level 1 a cola pays 5, and 15% of that is 0.75, less than one coin: 5 is credited
    // and the label stays empty. At level 3 the tip reaches a whole coin and is shown.
    for (const Case& k : {Case{1, 5, ""}, Case{3, 10, "+1"}}) {
        SCOPED_TRACE(k.glassLevel);
        world.prefs.SetInt(pref::ItemLevel(pref::k02_Glass).name, k.glassLevel);
        auto seated = seat("BurgerGame", 1);
        game::TheBoostActivator::isRockLightActive = true;
        giveOrder(*seated[0], {kColaSlot});
        engine::GameObject* tipLabel = seated[0]->gameObject().transform.GetChild(2)->transform.GetChild(0);
        // Cleared first, so an empty label after the serve proves that no tip was written.
        tipLabel->GetComponent<engine::TextMesh>()->text = "";
        EXPECT_EQ(glass(1).readyProduct->name, "Product_05_L" + std::to_string(k.glassLevel) + "_Coke");
        ASSERT_TRUE(tap("ColaMachine"));
        ASSERT_TRUE(stepUntil(2, [&] { return !glass(1).isCustomer; }));
        EXPECT_EQ(coins(), k.credited);
        EXPECT_EQ(tipLabel->GetComponent<engine::TextMesh>()->text, k.tipLabel);
    }
}

TEST_F(Cola, AReceiverGoneMidFlightTakesNothingAndTheGlassIsFree) {
    auto seated = seat("BurgerGame", 1);
    giveOrder(*seated[0], {kColaSlot});
    ASSERT_TRUE(tap("ColaMachine"));
    const engine::ObjRef cola = glass(1).coke;
    ASSERT_TRUE(cola);
    // Removes the receiver while its cola is in the air. The cola must go with it, or the glass
    // would stay marked as busy.
    world.Destroy(&seated[0]->gameObject());
    frames(2);
    // An ObjRef reads as false once its object is destroyed.
    EXPECT_FALSE(cola);
    EXPECT_FALSE(glass(1).isCustomer);
    EXPECT_EQ(coins(), 0);
}

TEST_F(Cola, NoWaitingCustomerOrAnEmptyGlassServesNothing) {
    auto seated = seat("BurgerGame", 1);
    giveOrder(*seated[0], {0});  // a burger, no cola
    ASSERT_TRUE(tap("ColaMachine"));
    EXPECT_TRUE(full(1));
    EXPECT_EQ(glass(1).transform().childCount(), 0);

    giveOrder(*seated[0], {kColaSlot});
    // The customer now does want a cola, so the empty glass alone stops this serve.
    glass(1).StartFilling();  // empty again
    ASSERT_TRUE(tap("ColaMachine"));
    EXPECT_FALSE(seated[0]->isCustomerGetProduct);
}

TEST_F(Cola, AFillTimeOfZeroIsInstantAndUnknownLevelsKeepTheSceneLooks) {
    // Zero is the edge case for the fill progress, which must still end at exactly 1.
    world.prefs.SetFloat(pref::kColaTime.name, 0);
    world.prefs.SetInt(pref::ItemLevel(pref::k01_ColaMachine).name, 7);  // the fit-out leaves "ColaTime" alone
    // Levels 9 and -1 have no look of their own: the glass keeps its level 1 product and the
    // machine its plain material.
    world.prefs.SetInt(pref::ItemLevel(pref::k02_Glass).name, 9);
    world.prefs.SetInt(pref::ItemLevel(pref::k10_ColaMachine).name, -1);
    load("BurgerGame");
    frames(2);
    EXPECT_TRUE(full(1));
    EXPECT_EQ(glass(1)._cokeTiming, 1);
    EXPECT_EQ(glass(1).readyProduct->name, "Product_05_L1_Coke");
    EXPECT_EQ(glass(1).coffeeMaterials[1].name, "cola");
    EXPECT_EQ(machine().gameObject().GetComponent<engine::MeshRenderer>()->material.name, "cola_machine");
}

TEST_F(Cola, TheGlassBarShowsWhileItFillsAndTheMachineWearsItsLevel) {
    world.prefs.SetInt(pref::ItemLevel(pref::k10_ColaMachine).name, 3);
    load("BurgerGame");
    engine::GameObject* bar = world.Find("ProcessBar_ColaGlass01");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->transform.parent()->name, "DrinkProcessBars");
    // Three seconds in, the glass is still filling; after 4.2 more it is full and the bar is
    // hidden.
    step(3);
    // The cutoff checked below runs from 0.23 for an empty glass to 1 / 1.26 + 0.23, about 1.02,
    // for a full one.
    auto* renderer = bar->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(renderer->enabled);
    EXPECT_TRUE(bar->transform.GetChild(0)->activeSelf());
    // The bar shows the progress of the frame before.
    EXPECT_NEAR(renderer->material.GetFloat("_Cutoff"), glass(1)._cokeTiming / 1.26f + 0.23f, 0.005);
    step(4.2);
    EXPECT_TRUE(full(1));
    EXPECT_FALSE(renderer->enabled);
    EXPECT_FALSE(bar->transform.GetChild(0)->activeSelf());
    EXPECT_EQ(machine().gameObject().GetComponent<engine::MeshRenderer>()->material.name, "cola_machine_gold");
    EXPECT_EQ(glass(1).gameObject().GetComponent<engine::MeshRenderer>()->material.name, "cola");
}

}  // namespace
