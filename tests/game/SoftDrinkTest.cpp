/*
 * Follows a soft drink in the pizza kitchen from the dispenser through its ready slot to the
 * customer. A dispenser pours into the one slot it points to, and starts only when it is idle and
 * that slot is free. A tap on the slot books a customer and sends off a copy of the drink, and the
 * slot is cleared when the flight ends, whether the drink was delivered or the receiver vanished.
 * Pour time, looks and coins come from prefs applied on loading, so the tests write those before
 * they load the scene.
 */
#include "game/common/PrefKeys.h"
#include "game/common/ProductTable.h"
#include "game/progression/TheBoostActivator.h"
#include "game/kitchen/DrinkReadyController.h"
#include "game/kitchen/TheSoftDrinkController.h"
#include "tests/game/DrinksFixture.h"

using game::DrinkReadyController;
using game::TheSoftDrinkController;
namespace pref = game::pref;

namespace {

class SoftDrink : public DrinksFixture {
protected:
    // The finished tutorial keeps the dispensers free to pour. The tutorial test empties this pref
    // again before it loads.
    SoftDrink() {
        game::TheLevelManager::currentLevel = 2;
        pref::Write(world.prefs, pref::kPizzaGameTutorial, pref::kDone);
    }
    TheSoftDrinkController& dispenser(const std::string& name = "SoftDrink_Cola1") {
        return *find<TheSoftDrinkController>(name);
    }
    DrinkReadyController& slot(int i = 1) { return *find<DrinkReadyController>("ReadyDrink0" + std::to_string(i)); }
    // Reads the coin value stored in the prefs under the drink's template name, not the value of a
    // drink already poured.
    int coinKey(int drink) { return pref::Read(world.prefs, pref::ProductCoin(game::SoftDrinkTemplateName(drink))); }
    // Pours a drink into the first slot and waits for it.
    void pour() {
        ASSERT_TRUE(tap("SoftDrink_Cola1"));
        // The limit of 8 seconds covers the slowest pour used here, about 7. The wait also ends at
        // once if the tap started no pour, so callers rely on the slot being free and the gate
        // open.
        ASSERT_TRUE(stepUntil(8, [&] { return !dispenser().dispensering; }));
    }
};

TEST_F(SoftDrink, APourFillsTheSlotAfterThePourTimeWithItsSound) {
    world.prefs.SetInt(pref::ItemLevel(pref::k10_Dispenser).name, 2);  // "SoftDrinkTime" 5, two dispensers
    world.prefs.SetInt(pref::ItemLevel(pref::k11_SoftDrink).name, 2);
    load("PizzaGame");
    frames(2);
    TheSoftDrinkController& orange = dispenser("SoftDrink_Funtaa2");
    // Each dispenser has its own slot: the orange one fills slot 3, so the checks below look there
    // and not at slot 1.
    EXPECT_EQ(orange.desiredPosition->name, "ReadyDrink03");
    EXPECT_EQ(orange.dispenserTiming, 5);
    ASSERT_TRUE(tap("SoftDrink_Funtaa2"));
    EXPECT_TRUE(orange.dispensering);
    EXPECT_EQ(played("juicer_5s"), 1);
    EXPECT_TRUE(world.Find("ProcessBar_SoftDrink_Funtaa2")->GetComponent<engine::MeshRenderer>()->enabled);
    // Brackets the pour time of 5: at about 4.9 seconds the slot is still empty, with id 0, and at
    // about 5.1 it holds the drink.
    step(4.9);
    EXPECT_EQ(slot(3).productID, 0);
    step(0.2);
    EXPECT_FALSE(orange.dispensering);
    EXPECT_EQ(slot(3).productID, game::kOrangeDrinkID);
    EXPECT_EQ(slot(3).productValue, 5);
    ASSERT_EQ(slot(3).transform().childCount(), 1);
    const engine::GameObject* copy = slot(3).transform().GetChild(0);
    // The copy carries the same controller as the slot. It is switched off, so that only the
    // slot's own one acts.
    EXPECT_FALSE(copy->GetComponent<DrinkReadyController>()->enabled);
    const auto* look = slot(3).gameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(look->enabled);
    EXPECT_EQ(look->sprite, "juice_orange_2");
    EXPECT_TRUE(logged("What..."));
    EXPECT_EQ(played("ready"), 1);
}

TEST_F(SoftDrink, ADispenserDoesNotPourWhilePouringOrWhileItsSlotHoldsADrink) {
    load("PizzaGame");
    frames(2);
    ASSERT_TRUE(tap("SoftDrink_Cola1"));
    step(1);
    ASSERT_TRUE(tap("SoftDrink_Cola1"));
    EXPECT_EQ(played("juicer_7s"), 1);
    // One second of the pour has already passed, so 7 more are enough.
    ASSERT_TRUE(stepUntil(7, [&] { return !dispenser().dispensering; }));
    frames(1);
    EXPECT_TRUE(dispenser().drinkReady);
    // The pour is over, but the drink has not been served. The full slot alone now keeps the
    // dispenser from starting.
    ASSERT_TRUE(tap("SoftDrink_Cola1"));
    EXPECT_FALSE(dispenser().dispensering);
    EXPECT_EQ(slot().productValue, 3);  // poured once
}

TEST_F(SoftDrink, TheSoftDrinkLevelWritesEveryDrinksCoinsAndAnUnknownLevelKeepsThem) {
    struct Case {
        int level;
        int coins;
    };
    // 11 is a value that no level writes, as levels 1 to 3 give 3, 5 and 7. Finding it again after
    // loading with level 0 or 4 proves that the coins were left alone.
    for (const Case& k : {Case{1, 3}, Case{2, 5}, Case{3, 7}, Case{0, 11}, Case{4, 11}}) {
        SCOPED_TRACE(k.level);
        // Prefs outlive a load, so the marker is written again for each case; otherwise the coins
        // of the case before would still stand there.
        for (int drink = 0; drink < 3; ++drink)
            pref::Write(world.prefs, pref::ProductCoin(game::SoftDrinkTemplateName(drink)), 11);
        world.prefs.SetInt(pref::ItemLevel(pref::k11_SoftDrink).name, k.level);
        load("PizzaGame");
        frames(2);
        for (int drink = 0; drink < 3; ++drink) EXPECT_EQ(coinKey(drink), k.coins);
        // Outside 1 to 3 the looks fall back to those of level 1: the plain dispenser and
        // "cola_cup_1". Level 1 also has no suffix on its dispenser sprite.
        const bool known = k.level >= 1 && k.level <= 3;
        EXPECT_EQ(dispenser().gameObject().GetComponent<engine::SpriteRenderer>()->sprite,
                  known && k.level > 1 ? std::string("cola_dispenser") + (k.level == 2 ? "_silver" : "_gold")
                                       : std::string("cola_dispenser"));
        EXPECT_EQ(dispenser().readySoftDrink, "cola_cup_" + std::to_string(known ? k.level : 1));
    }
}

TEST_F(SoftDrink, AServedDrinkFliesOnceScoresItsPourValueAndFreesTheSlot) {
    world.prefs.SetInt(pref::ItemLevel(pref::k11_SoftDrink).name, 3);
    auto seated = seat("PizzaGame", 1);
    game::TheBoostActivator::isRockLightActive = true;
    // The pizza is never served, so the customer still has a dish to wait for after the drink has
    // arrived.
    giveOrder(*seated[0], {kSoftDrinkSlot, 0});  // the cola and a cheese pizza
    pour();
    ASSERT_TRUE(tap("ReadyDrink01"));
    EXPECT_TRUE(slot().isCustomer);
    EXPECT_FALSE(slot().gameObject().GetComponent<engine::SpriteRenderer>()->enabled);
    ASSERT_TRUE(tap("ReadyDrink01"));  // its drink flies: ignored
    // The first tap booked one of the two dishes, 2 - 1 = 1. The second must not book again.
    EXPECT_EQ(seated[0]->totalOrders, 1);
    // The slot's sprite is already hidden, but the copy stays its child during the flight, and
    // that still counts as occupied.
    ASSERT_TRUE(tap("SoftDrink_Cola1"));  // the copy still flies in the slot: no pour
    EXPECT_FALSE(dispenser().dispensering);

    ASSERT_TRUE(stepUntil(2, [&] { return !slot().isCustomer; }));
    EXPECT_EQ(coins(), 8);  // 7 and a tip of 1
    EXPECT_EQ(slot().productID, 0);
    EXPECT_EQ(slot().productValue, 0);
    EXPECT_TRUE(logged("a"));
    // The slot's id and value are reset on arrival, but the copy leaves the child list only after
    // another frame. Pouring is tried after that.
    frames(1);
    EXPECT_EQ(slot().transform().childCount(), 0);
    ASSERT_TRUE(tap("SoftDrink_Cola1"));
    EXPECT_TRUE(dispenser().dispensering);
}

TEST_F(SoftDrink, WithNobodyThereTheDrinkWaitsAndNocustomerIsLogged) {
    load("PizzaGame");
    // New arrivals are stopped before the pour, which takes seconds. Otherwise someone could sit
    // down after the others are removed and the room would not be empty.
    findTagged<game::TheGameController>("GameController")->canCreateNewCustomer = false;
    pour();
    for (auto* o : world.FindGameObjectsWithTag("Customer")) world.Destroy(o);
    frames(1);
    ASSERT_TRUE(tap("ReadyDrink01"));
    EXPECT_TRUE(logged("Nocustomer"));
    EXPECT_FALSE(slot().isCustomer);
    EXPECT_EQ(slot().productID, game::kColaDrinkID);
}

TEST_F(SoftDrink, NobodyWhoOrderedItLeavesTheDrinkInTheSlot) {
    auto seated = seat("PizzaGame", 1);
    // Somebody is seated here but wants another dish. The drink stays as it does in an empty room,
    // but "Nocustomer" is not logged.
    giveOrder(*seated[0], {0});  // a cheese pizza
    pour();
    ASSERT_TRUE(tap("ReadyDrink01"));
    EXPECT_FALSE(slot().isCustomer);
    EXPECT_TRUE(slot().gameObject().GetComponent<engine::SpriteRenderer>()->enabled);
    EXPECT_FALSE(logged("Nocustomer"));
}

TEST_F(SoftDrink, AReceiverGoneMidFlightFreesTheSlotAndScoresNothing) {
    auto seated = seat("PizzaGame", 1);
    giveOrder(*seated[0], {kSoftDrinkSlot});
    pour();
    ASSERT_TRUE(tap("ReadyDrink01"));
    // Taken while the copy is in flight, since this reference has to show afterwards that the copy
    // was destroyed along with the delivery.
    const engine::ObjRef copy = slot().coke;
    ASSERT_TRUE(copy);
    world.Destroy(&seated[0]->gameObject());
    frames(2);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(slot().isCustomer);
    EXPECT_EQ(slot().productID, 0);
    EXPECT_EQ(coins(), 0);
    // A new pour proves the slot is really free, with neither a leftover child nor a flag holding
    // it.
    ASSERT_TRUE(tap("SoftDrink_Cola1"));
    EXPECT_TRUE(dispenser().dispensering);
}

TEST_F(SoftDrink, ThePizzaTutorialHoldsTheDispensersBackUntilTheGateOpens) {
    pref::Write(world.prefs, pref::kPizzaGameTutorial, "");
    load("PizzaGame");
    frames(2);
    ASSERT_TRUE(tap("SoftDrink_Cola1"));
    EXPECT_FALSE(dispenser().dispensering);
    EXPECT_FALSE(dispenser().drinkReady);
    // Written after the scene was loaded, and the next tap already obeys it: the gate is read at
    // each tap, not once at the start.
    pref::Write(world.prefs, pref::kP_TutClick, 2);
    ASSERT_TRUE(tap("SoftDrink_Cola1"));
    EXPECT_TRUE(dispenser().dispensering);
}

TEST_F(SoftDrink, APourTimeOfZeroOrLessIsInstantAndSilent) {
    // A known dispenser level would write its own pour time on loading and replace the value under
    // test. Level 9 is not known, so 0 and -2 reach the dispenser.
    world.prefs.SetInt(pref::ItemLevel(pref::k10_Dispenser).name, 9);  // the fit-out leaves the time alone
    for (const float seconds : {0.0f, -2.0f}) {
        SCOPED_TRACE(seconds);
        world.prefs.SetFloat(pref::kSoftDrinkTime.name, seconds);
        load("PizzaGame");
        frames(2);
        ASSERT_TRUE(tap("SoftDrink_Cola1"));
        // Two frames are enough for the drink to stand in the slot, and none of the three pour
        // sounds is played. The fill value still ends at 1, with no division by the zero time
        // showing in it.
        frames(2);
        EXPECT_EQ(slot().productID, game::kColaDrinkID);
        EXPECT_EQ(dispenser()._drinkTiming, 1);
        EXPECT_EQ(played("juicer_7s") + played("juicer_5s") + played("juicer_3s"), 0);
    }
}

}  // namespace
