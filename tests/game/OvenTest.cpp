#include "engine/render/Renderers.h"
#include "game/progression/TheBoostActivator.h"
#include "game/progression/TheLevelManager.h"
#include "game/level_play/TheMainUISystem.h"
#include "tests/game/PanOvenFixture.h"

using game::TheStoveController;

namespace {

class Oven : public PanOven {
protected:
    // A pizza worth `value` baking in Oven02, the first free oven of the first oven level.
    engine::GameObject* bake(int id, int value) {
        topPizza(id, value);
        engine::GameObject* pizza = panPizza();
        singleTapPan();
        EXPECT_EQ(oven("Oven02").transform().GetChild(0), pizza);
        return pizza;
    }
    std::string ovenLook() { return spriteOf(oven("Oven02").gameObject()); }
    std::string status(int k) { return oven("Oven02").OvenStatusSprites.at(static_cast<std::size_t>(k)); }
    game::TheMainUISystem& ui() { return *findTagged<game::TheMainUISystem>("SystemController"); }
};

// Bake time 7 s, burn time 5 s: "Cooking" after 7 s, "Burn" 5 s later, with their sounds,
// the burnt look and the smoke; on a nothing-burnt level the burn loses it at once.
TEST_F(Oven, BakesThenBurnsWithItsStatusLooks) {
    game::TheLevelManager::_subGoals_ID = 3;
    loadPizza();
    ASSERT_FLOAT_EQ(world.prefs.GetFloat("OvenTime", 0), 7);
    engine::GameObject* pizza = bake(22, 5);
    TheStoveController& o = oven("Oven02");
    const std::string lookIn = ovenLook();
    EXPECT_TRUE(o.isProcessing);
    EXPECT_EQ(productOf(pizza)->currentStove, o.gameObjectRef());
    EXPECT_EQ(ovenLook(), lookIn) << "nothing changes the look when a pizza goes in";

    const std::string pizzaLook = spriteOf(*pizza);
    run(6.8);
    EXPECT_TRUE(o.isProcessing);
    EXPECT_FALSE(o.isProcessed);
    run(0.3);
    EXPECT_TRUE(o.isProcessed);
    EXPECT_FALSE(o.isOverburned);
    EXPECT_EQ(ovenLook(), status(1));
    EXPECT_EQ(sounds("ready"), 1);
    EXPECT_EQ(spriteOf(*pizza), pizzaLook) << "a baked pizza keeps its look";

    run(4.7);
    EXPECT_FALSE(o.isOverburned);
    EXPECT_FALSE(ui().levelOver());
    run(0.3);
    EXPECT_TRUE(o.isOverburned);
    EXPECT_TRUE(o.isProcessed);
    EXPECT_FALSE(o.isProcessing);
    EXPECT_EQ(ovenLook(), status(2));
    EXPECT_EQ(sounds("burn"), 1);
    EXPECT_EQ(spriteOf(*pizza), "pizza_burnt");
    EXPECT_GE(pizza->transform.childCount(), 1) << "smoke rises from the pizza";
    EXPECT_TRUE(ui().levelOver());
    EXPECT_FALSE(ui().levelWon());
}

TEST_F(Oven, StatusLooksFollowTheOvenLevel) {
    loadPizza();
    TheStoveController& o = oven("Oven02");
    struct Case {
        int level;  // 0 reads as unset
        const char* status;
        int sprite;  // -1: the look stays
    };
    const Case cases[] = {
        {0, "Empty", 0}, {0, "Cooking", 1}, {1, "Burn", 2}, {2, "Empty", 3},
        {2, "Burn", 5},   {3, "Cooking", 7},  {4, "Burn", -1}, {-3, "Empty", -1}, {1, "Smoking", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " at level " + std::to_string(c.level));
        world.prefs.SetInt("09_Oven_Level", c.level);
        o.gameObject().GetComponent<engine::SpriteRenderer>()->sprite = "before";
        o.OvenStatusCondition(c.status);
        EXPECT_EQ(ovenLook(), c.sprite < 0 ? "before" : o.OvenStatusSprites.at(static_cast<std::size_t>(c.sprite)));
    }
    EXPECT_TRUE(logged("Error in Oven Status Condition Sprites"));

    // An oven without its looks keeps the one it has and says so.
    o.OvenStatusSprites.clear();
    o.OvenStatusCondition("Burn");
    EXPECT_EQ(ovenLook(), "before");
    EXPECT_TRUE(logged("Oven02: no oven look 2 for \"Burn\""));
}

// The coins collected on the pan go with the pizza into the oven and are scored when it
// reaches its customer, with a 15 % tip under the lights boost.
TEST_F(Oven, ServesABakedPizzaWithItsCoinsAndTheTip) {
    game::TheBoostActivator::isRockLightActive = true;
    loadPizza();
    game::TheCustomerController& customer = seatCustomerOrdering(22);
    engine::GameObject* pizza = bake(22, 20);
    TheStoveController& o = oven("Oven02");
    EXPECT_EQ(o.productValue, 20);
    run(7.1);
    ASSERT_TRUE(o.isProcessed);
    const int coinsBefore = ui().currentCoins;

    tapAndKeep("Oven02");
    EXPECT_TRUE(o.isCustomer);
    EXPECT_EQ(o.correctCustomer, customer.gameObjectRef());
    EXPECT_EQ(sounds("delivery"), 1);
    EXPECT_EQ(ovenLook(), status(0)) << "empty as soon as the pizza leaves";
    EXPECT_TRUE(o.isStoveFull) << "occupied until the pizza arrives";
    EXPECT_EQ(o.transform().GetChild(0), pizza);

    run(2);
    EXPECT_FALSE(o.isCustomer);
    EXPECT_FALSE(o.isStoveFull);
    EXPECT_EQ(o.productValue, 0);
    EXPECT_EQ(o.transform().childCount(), 1);
    EXPECT_FLOAT_EQ(o.coinPercent, 3);
    EXPECT_EQ(ui().currentCoins, coinsBefore + 23);
    const auto* tip = customer.transform().GetChild(2)->transform.GetChild(0)->GetComponent<engine::TextMesh>();
    EXPECT_EQ(tip->text, "+3");

    // The oven takes the next pizza.
    bake(23, 4);
}

TEST_F(Oven, TapsAreIgnoredWhileItsPizzaFlies) {
    loadPizza();
    seatCustomerOrdering(22);
    bake(22, 6);
    run(7.1);
    tapAndKeep("Oven02");
    ASSERT_TRUE(oven("Oven02").isCustomer);
    tapAndKeep("Oven02");
    EXPECT_EQ(sounds("delivery"), 1);

    // A burnt pizza on its way to the trash, in whichever oven is free now.
    topPizza(23, 2);
    engine::GameObject* burnt = panPizza();
    singleTapPan();
    ASSERT_NE(burnt->transform.parent(), nullptr);
    TheStoveController& next = *burnt->transform.parent()->GetComponent<TheStoveController>();
    run(12.1);
    ASSERT_TRUE(next.isOverburned);
    tapAndKeep(next.gameObject().name);
    EXPECT_TRUE(next.isBin);
    EXPECT_EQ(spriteOf(next.gameObject()), next.OvenStatusSprites.at(0));
    EXPECT_EQ(burnt->GetComponent<engine::SpriteRenderer>()->sortingOrder, 6);
    tapAndKeep(next.gameObject().name);
    EXPECT_EQ(sounds("trash"), 1);
    run(1.5);
    EXPECT_FALSE(next.isStoveFull);
    EXPECT_EQ(next.transform().childCount(), 1);
}

TEST_F(Oven, CustomerGoneMidFlightFreesTheOvenAndScoresNothing) {
    loadPizza();
    game::TheCustomerController& customer = seatCustomerOrdering(22);
    bake(22, 10);
    run(7.1);
    const int coinsBefore = ui().currentCoins;
    tapAndKeep("Oven02");
    ASSERT_TRUE(oven("Oven02").isCustomer);
    world.Destroy(&customer.gameObject());
    run(0.2);
    TheStoveController& o = oven("Oven02");
    EXPECT_FALSE(o.isCustomer);
    EXPECT_FALSE(o.isStoveFull);
    EXPECT_EQ(o.productValue, 0);
    EXPECT_EQ(o.transform().childCount(), 1);
    EXPECT_EQ(ui().currentCoins, coinsBefore);
}

// The oven stays occupied until the pizza arrives, so one handed over just before it would
// burn still burns on its way and loses a nothing-burnt level.
TEST_F(Oven, ServedPizzaCanStillBurnInFlight) {
    game::TheLevelManager::_subGoals_ID = 3;
    loadPizza();
    seatCustomerOrdering(22);
    engine::GameObject* pizza = bake(22, 10);
    run(7.1);
    productOf(pizza)->_burningTiming = 0.995f;
    tapAndKeep("Oven02");
    ASSERT_TRUE(oven("Oven02").isCustomer);
    run(0.1);
    EXPECT_TRUE(oven("Oven02").isOverburned);
    EXPECT_TRUE(ui().levelOver());
}

TEST_F(Oven, NobodyToServeLeavesThePizzaBaking) {
    loadPizza();
    auto& gc = *findTagged<game::TheGameController>("GameController");
    for (std::size_t i = 0; i < gc.availableSeatForCustomers.size(); ++i) gc.availableSeatForCustomers[i] = false;
    bake(22, 5);
    run(7.1);
    tapAndKeep("Oven02");
    EXPECT_TRUE(logged("Nocustomer"));
    EXPECT_FALSE(oven("Oven02").isCustomer);
    EXPECT_TRUE(oven("Oven02").isStoveFull);
    EXPECT_EQ(sounds("delivery"), 0);
}

}  // namespace
