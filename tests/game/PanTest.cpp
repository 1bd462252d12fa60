#include "game/progression/TheLevelManager.h"
#include "game/level_play/TheMainUISystem.h"
#include "tests/game/PanOvenFixture.h"

using game::ThePanController;

namespace {

class Pan : public PanOven {};

TEST_F(Pan, StartsWithADoughAndTheShownOvens) {
    loadPizza(1);
    ASSERT_NE(panPizza(), nullptr);
    EXPECT_EQ(pan().transform().childCount(), 1);
    // The first oven level shows the middle two ovens only.
    std::vector<std::string> ovens;
    for (const auto& o : pan().allOvens) ovens.push_back(o->name);
    EXPECT_EQ(ovens, (std::vector<std::string>{"Oven02", "Oven03"}));
    ASSERT_TRUE(ThePanController::currentOven);
    EXPECT_EQ(ThePanController::currentOven->name, "Oven02");
}

// A second tap 0.1 s after the first throws a sauced pizza away, and only a sauced one.
TEST_F(Pan, DoubleTapThrowsOnlyASaucedPizzaAway) {
    struct Case {
        bool sauce;
        bool thrown;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.sauce ? "sauced" : "plain dough");
        heard.clear();
        loadPizza();
        topPizza(c.sauce ? 20 : 0, 4, c.sauce, false);
        engine::GameObject* before = panPizza();
        tapAndKeep("Pan");
        run(0.1);
        tapAndKeep("Pan");
        EXPECT_EQ(pan().isBin, c.thrown);
        EXPECT_EQ(sounds("trash"), c.thrown ? 1 : 0);
        if (c.thrown) {
            // The thrown pizza has left the pan; a fresh dough is there at once.
            EXPECT_EQ(pan().trashedPizza(), before);
            EXPECT_NE(panPizza(), before);
            EXPECT_EQ(productOf(panPizza())->productID, 0);
            EXPECT_FALSE(pan().isSauceFull);
            EXPECT_EQ(pan().productValue, 0);
        } else {
            EXPECT_EQ(panPizza(), before);
            EXPECT_EQ(pan().productValue, 4);
        }
        // The second tap closed the window: no single-tap action follows.
        run(0.3);
        EXPECT_EQ(sounds("frying"), 0);
        EXPECT_FALSE(game::TheGameController::tempercheck);
    }
}

// With frames of a third of a second, two taps in a row are two single taps, not a pair.
TEST_F(Pan, TwoTapsFurtherApartThanTheWindowNeverThrowAway) {
    loadPizza();
    topPizza(20, 4, true, false);
    engine::GameObject* before = panPizza();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(engine::QueueTap(world, "Pan"));
        world.Step(1.0f / 3);
    }
    world.Step(1.0f / 3);
    EXPECT_FALSE(pan().isBin);
    EXPECT_EQ(panPizza(), before);
    EXPECT_EQ(pan().productValue, 4);
}

TEST_F(Pan, LoneTapOnADoughOnlyPulsesThePanAfterTheWindow) {
    loadPizza();
    topPizza(20, 3, true, false);
    tapAndKeep("Pan");
    run(0.1);
    EXPECT_FALSE(game::TheGameController::tempercheck) << "acts only once 0.17 s have passed";
    EXPECT_TRUE(pan().one_click);
    run(0.1);
    EXPECT_TRUE(game::TheGameController::tempercheck);
    EXPECT_FALSE(pan().one_click);
    EXPECT_EQ(productOf(panPizza())->productID, 20);
    EXPECT_FALSE(oven("Oven02").isStoveFull);
}

TEST_F(Pan, LoneTapMovesACheesePizzaIntoTheFirstFreeOven) {
    loadPizza();
    topPizza(22, 9);
    engine::GameObject* pizza = panPizza();
    singleTapPan();

    game::TheStoveController& first = oven("Oven02");
    EXPECT_TRUE(first.isStoveFull);
    EXPECT_FALSE(oven("Oven03").isStoveFull);
    ASSERT_EQ(first.transform().GetChild(0), pizza);
    EXPECT_EQ(first.transform().GetChild(1)->name, "OvenMouth") << "the oven's own child stays after the pizza";
    const engine::Vec3 at = first.transform().position(), p = pizza->transform.position();
    EXPECT_FLOAT_EQ(p.x, at.x + 0.15f);
    EXPECT_FLOAT_EQ(p.y, at.y + 0.15f);
    EXPECT_FLOAT_EQ(pizza->transform.localScale.x, 0.5f);
    EXPECT_EQ(first.productValue, 9);
    EXPECT_EQ(sounds("frying"), 1);
    EXPECT_EQ(world.prefs.GetString("Tutu_Active2"), "Active");

    // The pan starts over with a fresh dough at its place.
    EXPECT_EQ(pan().productValue, 0);
    EXPECT_FALSE(pan().isCheeseFull || pan().isSauceFull || pan().isChickenFull);
    ASSERT_NE(panPizza(), nullptr);
    EXPECT_NE(panPizza(), pizza);
    EXPECT_FLOAT_EQ(panPizza()->transform.position().x, -3.53f);
    EXPECT_FLOAT_EQ(panPizza()->transform.position().y, -0.319f);

    // The next pizza goes to the next free oven.
    topPizza(21, 5);
    singleTapPan();
    EXPECT_TRUE(oven("Oven03").isStoveFull);
    EXPECT_EQ(oven("Oven03").productValue, 5);
}

// With every shown oven taken, the pan keeps its pizza and its coins; the hidden ovens of
// the first oven level are never used.
TEST_F(Pan, AllShownOvensFullKeepsThePizzaOnThePan) {
    loadPizza(1);
    for (int id : {22, 23}) {
        topPizza(id, 4);
        singleTapPan();
    }
    heard.clear();
    topPizza(24, 7);
    engine::GameObject* third = panPizza();
    singleTapPan();
    EXPECT_EQ(panPizza(), third);
    EXPECT_EQ(pan().productValue, 7);
    EXPECT_TRUE(pan().isCheeseFull);
    EXPECT_EQ(sounds("frying"), 0);
    const auto& ovens = findTagged<game::TheGameController>("GameController")->DonutFryers;
    for (std::size_t hidden : {0u, 3u}) {
        SCOPED_TRACE(ovens[hidden]->name);
        EXPECT_FALSE(ovens[hidden]->activeSelf());
        EXPECT_FALSE(ovens[hidden]->GetComponent<game::TheStoveController>()->isStoveFull);
        EXPECT_EQ(ovens[hidden]->transform.childCount(), 1);
    }
}

TEST_F(Pan, BakingWaitsForTheTutorialToOpenIt) {
    loadPizza();
    world.prefs.SetInt("P_TutClicki", 1);
    topPizza(22, 4);
    engine::GameObject* pizza = panPizza();
    singleTapPan();
    EXPECT_EQ(panPizza(), pizza);
    EXPECT_FALSE(oven("Oven02").isStoveFull);
    EXPECT_EQ(sounds("frying"), 0);
    EXPECT_EQ(world.prefs.GetString("Tutu_Active2"), "");
}

// The thrown pizza takes its coins along; toppings put on the fresh dough during its flight
// stay on the pan, and its arrival removes only the thrown pizza.
TEST_F(Pan, ThrownPizzaFliesAloneAndLeavesTheFreshDoughItsCoins) {
    loadPizza();
    topPizza(22, 8);
    engine::GameObject* thrown = panPizza();
    const engine::ObjRef thrownRef = thrown->ref();
    tapAndKeep("Pan");
    run(0.1);
    tapAndKeep("Pan");
    ASSERT_TRUE(pan().isBin);
    engine::GameObject* fresh = panPizza();
    ASSERT_NE(fresh, thrown);
    // A sauce on the fresh dough while the old pizza flies.
    pan().ProductValue(3);
    pan().isSauceFull = true;
    run(1.5);
    EXPECT_FALSE(pan().isBin);
    EXPECT_EQ(pan().trashedPizza(), nullptr);
    EXPECT_EQ(panPizza(), fresh);
    EXPECT_EQ(pan().productValue, 3);
    EXPECT_TRUE(pan().isSauceFull);
    EXPECT_FALSE(thrownRef) << "the thrown pizza is gone";
}

TEST_F(Pan, TrashOnANothingToTheTrashLevelLosesIt) {
    game::TheLevelManager::_subGoals_ID = 1;
    loadPizza();
    topPizza(20, 2, true, false);
    tapAndKeep("Pan");
    run(0.1);
    tapAndKeep("Pan");
    auto* ui = findTagged<game::TheMainUISystem>("SystemController");
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->levelOver());
    EXPECT_FALSE(ui->levelWon());
}

TEST_F(Pan, WithoutAnOvenOrAPizzaNothingHappensAndTheLogSaysWhy) {
    loadPizza();
    topPizza(22, 4);
    ThePanController::currentOven = {};
    pan().allOvens.clear();
    engine::GameObject* pizza = panPizza();
    singleTapPan();
    EXPECT_EQ(panPizza(), pizza);
    EXPECT_TRUE(logged("Pan: no oven for the pizza"));

    world.Destroy(pizza);
    frames(1);
    pan().BinPan();
    EXPECT_FALSE(pan().isBin);
    EXPECT_TRUE(logged("Pan: no pizza to throw away"));
}

}  // namespace
