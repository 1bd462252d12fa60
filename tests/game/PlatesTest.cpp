#include <string>
#include <vector>

#include "engine/render/Animation.h"
#include "game/progression/TheBoostActivator.h"
#include "game/progression/TheLevelManager.h"
#include "tests/game/KitchenFixture.h"

using game::TheCustomerController;

namespace {

class Plates : public KitchenFixture {
protected:
    // A first tap on the plate and the window left to run out: the single tap has acted.
    void singleTap(std::string_view plateName) {
        ASSERT_TRUE(tap(plateName));
        frames(6);
    }
    // A quick pair of taps on the plate, `gap` frames apart.
    void doubleTap(std::string_view plateName, int gap = 3) {
        ASSERT_TRUE(tap(plateName));
        frames(gap - 1);
        ASSERT_TRUE(tap(plateName));
    }
    // Runs until the plate's dish has reached its customer (at most 2 s).
    void fly(const game::ThePlateController& p) {
        for (int i = 0; i < 60 && p.isCustomer; ++i) frames(1);
        ASSERT_FALSE(p.isCustomer);
    }
    std::string tipText(const TheCustomerController& c) {
        return c.transform().GetChild(2)->transform.GetChild(0)->GetComponent<engine::TextMesh>()->text;
    }
};

TEST_F(Plates, AFinishedBurgerFliesToTheLeastPatientCustomerWhoOrderedIt) {
    openBurger();
    auto seated = seat(2);
    for (auto* c : seated) order(*c, {1});
    burgerOnPlate();
    seated[0]->currentcustomerWaitingTime = 20;
    seated[1]->currentcustomerWaitingTime = 10;
    game::ThePlateController& p = plate("Plate01");
    const float coins = ui().currentCoins;

    singleTap("Plate01");
    ASSERT_TRUE(p.isCustomer);
    EXPECT_EQ(p.correctCustomer, seated[1]->gameObjectRef());
    EXPECT_EQ(seated[1]->gameObject().tag, "Peoples");
    EXPECT_EQ(seated[0]->gameObject().tag, "Customer");
    EXPECT_FALSE(p.isBunFull || p.isKekabFull);
    EXPECT_TRUE(p.DisableTrash);
    EXPECT_EQ(p.dish(), nullptr);  // the plate is free for the next dish
    fly(p);
    EXPECT_EQ(seated[1]->leavingMood, "happy");
    EXPECT_EQ(ui().currentCoins, coins + 8);
    EXPECT_EQ(p.transform().childCount(), 0);
    EXPECT_TRUE(seated[0]->leavingMood.empty());
}

TEST_F(Plates, ATwoBurgerOrderStaysOpenForTheSecond) {
    openBurger();
    auto* c = seat(1).at(0);
    order(*c, {1, 1});
    burgerOnPlate();
    singleTap("Plate01");
    EXPECT_EQ(c->gameObject().tag, "Customer");
    EXPECT_FALSE(c->isCustomerGetProduct);
    fly(plate("Plate01"));
    EXPECT_TRUE(c->leavingMood.empty());

    burgerOnPlate();
    singleTap("Plate01");
    EXPECT_EQ(c->gameObject().tag, "Peoples");
    fly(plate("Plate01"));
    EXPECT_EQ(c->leavingMood, "happy");
}

TEST_F(Plates, ABunAloneOrADishNobodyWantsOnlyPulsesThePlate) {
    openBurger();
    auto* c = seat(1).at(0);
    order(*c, {7});
    tapAndWait("Ingredient_Bun");
    singleTap("Plate01");
    EXPECT_FALSE(plate("Plate01").isCustomer);
    EXPECT_TRUE(gc().tempcheck);  // the plate pulses
    step(0.6);
    tapAndWait("Ingredient_Kebab");
    cook("Grill01");
    tapAndWait("Grill01");
    singleTap("Plate01");  // a plain burger, but the order is one with tomato
    EXPECT_FALSE(plate("Plate01").isCustomer);
    EXPECT_EQ(dishOn("Plate01")->productID, 1);
    EXPECT_EQ(c->gameObject().tag, "Customer");
}

TEST_F(Plates, APlainDonutOnATrayIsServed) {
    open("DonutGame");
    auto* c = seat(1).at(0);
    order(*c, {10});
    tapAndWait("Ingredient_Donut");
    cook("Fryer01");
    tapAndWait("Fryer01");
    const float coins = ui().currentCoins;
    singleTap("Tray01");
    ASSERT_TRUE(plate("Tray01").isCustomer);
    fly(plate("Tray01"));
    EXPECT_EQ(ui().currentCoins, coins + 3);
    EXPECT_EQ(c->leavingMood, "happy");
}

TEST_F(Plates, AQuickDoubleTapThrowsTheDishAwayAndASlowOneDoesNot) {
    openBurger();
    tapAndWait("Ingredient_Bun");
    game::ThePlateController& p = plate("Plate01");
    // 5 frames apart (0.167 s) is inside the 0.17 s window.
    doubleTap("Plate01", 5);
    ASSERT_TRUE(p.isBin);
    EXPECT_FALSE(p.isBunFull);
    EXPECT_EQ(p.productValue, 0);
    EXPECT_TRUE(find<engine::AnimationPlayer>("TrashBin")->isPlaying());
    // A bun put on the plate while the old one flies keeps its coins when that one lands.
    tap("Ingredient_Bun");
    ASSERT_TRUE(p.isBin);
    step(1);
    EXPECT_FALSE(p.isBin);
    EXPECT_EQ(p.transform().childCount(), 1);
    EXPECT_EQ(p.productValue, 3);
    EXPECT_TRUE(p.isBunFull);

    doubleTap("Plate01", 6);  // 0.2 s: the window has closed, so two single taps
    EXPECT_FALSE(p.isBin);
    EXPECT_TRUE(p.isBunFull);
    frames(7);

    // Frames of a third of a second: two taps in a row are 0.33 s apart, two single taps.
    ASSERT_TRUE(engine::QueueTap(world, "Plate01"));
    world.Step(1.0f / 3);
    ASSERT_TRUE(engine::QueueTap(world, "Plate01"));
    world.Step(1.0f / 3);
    world.Step(1.0f / 3);
    EXPECT_FALSE(p.isBin);
    EXPECT_TRUE(p.isBunFull);

    // Right after a hand-over the plate keeps its trash closed.
    frames(7);
    p.DisableTrash = true;
    doubleTap("Plate01");
    EXPECT_FALSE(p.isBin);
}

TEST_F(Plates, ThrowingAwayOnANothingToTheTrashLevelLosesIt) {
    game::TheLevelManager::_subGoals_ID = 1;
    openBurger();
    tapAndWait("Ingredient_Bun");
    doubleTap("Plate01");
    EXPECT_TRUE(plate("Plate01").isBin);
    EXPECT_TRUE(ui().levelOver());
    EXPECT_FALSE(ui().levelWon());
}

TEST_F(Plates, TheScoreFollowsTheMainGoalAndTheLightsBoostTips) {
    struct Case {
        int goal;
        bool lights;
        int value;
        float coins;
        float dishes;
        const char* tip;
    };
    const Case cases[] = {
        {.goal = 1, .lights = false, .value = 8, .coins = 8, .dishes = 0, .tip = ""},
        {.goal = 1, .lights = true, .value = 12, .coins = 14, .dishes = 0, .tip = "+2"},
        {.goal = 1, .lights = true, .value = 4, .coins = 4, .dishes = 0, .tip = ""},
        {.goal = 2, .lights = true, .value = 12, .coins = 28, .dishes = 0, .tip = "+2"},
        {.goal = 3, .lights = false, .value = 8, .coins = 16, .dishes = 1, .tip = ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("goal " + std::to_string(k.goal) + " value " + std::to_string(k.value));
        game::TheLevelManager::_mainGoals_ID = k.goal;
        game::TheLevelManager::targetDishes = 1;
        openBurger();  // leaving the last case's scene clears the boosts
        game::TheBoostActivator::isRockLightActive = k.lights;
        auto* c = seat(1).at(0);
        order(*c, {1});
        burgerOnPlate();
        plate("Plate01").productValue = k.value;
        const float before = ui().currentCoins;
        singleTap("Plate01");
        fly(plate("Plate01"));
        EXPECT_EQ(ui().currentCoins - before, k.coins);
        EXPECT_EQ(ui().currentDishes, k.dishes);
        if (k.goal == 3) {
            EXPECT_TRUE(ui().targetMeet);
        }
        EXPECT_EQ(tipText(*c), k.tip);
        if (*k.tip) {
            EXPECT_EQ(c->transform().GetChild(2)->GetComponent<engine::Animator>()->currentState(), "CoinTip");
        }
    }
}

TEST_F(Plates, ACustomerGoneMidFlightTakesNothingAndFreesThePlate) {
    openBurger();
    auto* c = seat(1).at(0);
    order(*c, {1});
    burgerOnPlate();
    const float coins = ui().currentCoins;
    singleTap("Plate01");
    game::ThePlateController& p = plate("Plate01");
    ASSERT_TRUE(p.isCustomer);
    world.Destroy(&c->gameObject());
    frames(3);
    EXPECT_FALSE(p.isCustomer);
    EXPECT_EQ(p.transform().childCount(), 0);
    EXPECT_EQ(ui().currentCoins, coins);
    // The plate serves again.
    tapAndWait("Ingredient_Bun");
    EXPECT_TRUE(p.isBunFull);
}

TEST_F(Plates, ToppingsDuringAFlightGoOnTheNewDishNeverTheFlyingOne) {
    open("DonutGame", {{"08_ChocoBowl_Level", 1}});
    auto* c = seat(1).at(0);
    order(*c, {10});
    tapAndWait("Ingredient_Donut");
    tapAndWait("Ingredient_Donut");
    cook("Fryer01");
    tapAndWait("Fryer01");
    game::ThePlateController& t = plate("Tray01");
    const float coins = ui().currentCoins;
    singleTap("Tray01");
    ASSERT_TRUE(t.isCustomer);
    // While the first donut flies, a second one lands on the tray and is glazed.
    tap("Fryer02");
    tap("Ingredient_ChocoBowl");
    ASSERT_TRUE(t.isCustomer);
    ASSERT_NE(dishOn("Tray01"), nullptr);
    EXPECT_EQ(dishOn("Tray01")->productID, 11);
    fly(t);
    EXPECT_EQ(c->leavingMood, "happy");  // it got the plain donut it ordered
    EXPECT_EQ(ui().currentCoins, coins + 3);
    EXPECT_EQ(t.productValue, 3 + 3);  // the new dish keeps its coins
    EXPECT_EQ(dishOn("Tray01")->productID, 11);
    EXPECT_TRUE(t.isTopping_A_Full);
}

}  // namespace
