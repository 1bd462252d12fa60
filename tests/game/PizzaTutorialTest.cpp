// The pizza shop's first-level walkthrough, played by real taps from a fresh save, and what
// the pizza gates do around it.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Renderers.h"
#include "game/progression/TheLevelManager.h"
#include "game/level_play/TheMainUISystem.h"
#include "tests/game/PanOvenFixture.h"

namespace {

class PizzaTutorial : public PanOven {
protected:
    game::TheGameController& gc() { return *findTagged<game::TheGameController>("GameController"); }
    std::string tutText() { return gc().TutText ? gc().TutText->text : "<none>"; }
    bool panelShown() { return gc().tutPanel && gc().tutPanel->activeSelf(); }
    bool slotShown(int s) { return gc().tutHighlighting.at(static_cast<std::size_t>(s))->activeSelf(); }
    int gate() { return world.prefs.GetInt("P_TutClick", 0); }
    int ovenGate() { return world.prefs.GetInt("P_TutClicki", 0); }
    std::string key(const std::string& k) { return world.prefs.GetString(k); }
    float timeScale() const { return world.time.timeScale; }
    engine::GameObject* inOven() { return oven("Oven02").transform().GetChild(0); }
    bool ovenFull() { return oven("Oven02").isStoveFull; }
    game::TheMainUISystem& ui() { return *findTagged<game::TheMainUISystem>("SystemController"); }

    // Sauce, cheese and a lone pan tap, with the game running and every gate open.
    void buildAndBakeACheesePizza() {
        ASSERT_TRUE(tap("Ingredient_Sauce"));
        ASSERT_TRUE(tap("Ingredient_PCheese"));
        ASSERT_EQ(productOf(panPizza())->productID, 21);
        singleTapPan();
    }
    // The first seated customer now wants the cheese pizza only.
    game::TheCustomerController& customerForCheesePizza() {
        EXPECT_FALSE(gc().currentCustomers.empty());
        auto& c = *gc().currentCustomers.front()->GetComponent<game::TheCustomerController>();
        EXPECT_TRUE(c.isOnSeat);
        giveOrder(c, {slotOf(c, 21)});
        return c;
    }
};

// A new player on level 1 is led from the sauce to the oven; each ask freezes or runs the game
// as it should, only the asked tap acts, and afterwards the kitchen plays freely.
TEST_F(PizzaTutorial, ANewPlayerIsWalkedThroughTheFirstPizzaAndThenPlays) {
    load("PizzaGame");
    frames(1);
    EXPECT_EQ(key("Tutu_Active"), "DisActive");
    EXPECT_EQ(key("Tutu_Active1"), "DisActive");
    EXPECT_EQ(key("Tutu_Active2"), "DisActive");
    EXPECT_EQ(gate(), 1);

    // Before the tutorial asks, the sauce bin does not answer.
    step(1);
    ASSERT_TRUE(tap("Ingredient_Sauce"));
    EXPECT_FALSE(pan().isSauceFull);
    EXPECT_TRUE(panelShown());

    // It asks for the sauce and freezes the game until it comes.
    step(2.6);
    EXPECT_EQ(tutText(), " Let's start with\n  small first.\n\nAdd some Sauce!");
    EXPECT_TRUE(slotShown(0));
    EXPECT_EQ(gate(), 2);
    EXPECT_EQ(timeScale(), 0);
    const double frozenAt = world.time.time;
    step(5);
    EXPECT_EQ(world.time.time, frozenAt) << "nothing moves while the tutorial waits for the sauce";

    ASSERT_TRUE(tap("Ingredient_Sauce"));
    EXPECT_TRUE(pan().isSauceFull);
    EXPECT_EQ(tutText(), "\n   GREAT!");
    EXPECT_EQ(gate(), 1);
    EXPECT_EQ(key("Tutu_Active"), "Active");
    frames(2);
    EXPECT_EQ(timeScale(), 1);

    // Then for the cheese, frozen again.
    step(1.1);
    EXPECT_EQ(tutText(), "  GREAT!\n \n Now add some \n Cheese in it!");
    EXPECT_FALSE(slotShown(0));
    EXPECT_TRUE(slotShown(1));
    EXPECT_EQ(gate(), 2);
    EXPECT_EQ(timeScale(), 0);
    step(3);

    ASSERT_TRUE(tap("Ingredient_PCheese"));
    EXPECT_TRUE(pan().isCheeseFull);
    EXPECT_EQ(tutText(), "      That's it! \n Now your basic \n Pizza is ready  \n to Bake!");
    EXPECT_FALSE(slotShown(1));
    // A pan tap before the tutorial points at the pan leaves the pizza where it is.
    frames(2);
    singleTapPan();
    EXPECT_FALSE(ovenFull());
    EXPECT_NE(panPizza(), nullptr);

    step(1);
    EXPECT_EQ(tutText(), "TAP Pizza Pan \n to bake the \n Pizza in the  \n Oven.");
    EXPECT_TRUE(slotShown(2));
    EXPECT_EQ(ovenGate(), 2);
    EXPECT_EQ(timeScale(), 1) << "the pan is asked for with the game running";

    engine::GameObject* pizza = panPizza();
    singleTapPan();
    ASSERT_TRUE(ovenFull());
    EXPECT_EQ(inOven(), pizza);
    EXPECT_EQ(key("Tutu_Active2"), "Active");
    EXPECT_EQ(tutText(), "  BINGOO!!!\n\n Now just wait \n for pizza to \n cook.!");
    EXPECT_FALSE(slotShown(2));
    EXPECT_EQ(gate(), 1);

    step(3.3);
    EXPECT_EQ(key("PizzaGameTutorial"), "Done");
    EXPECT_EQ(tutText(), "Just TAP Oven \n to serve your \n first Pizza\n before it burn!!");
    step(2);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(gate(), 2);

    // The first pizza is served while the tutorial speaks of the soft drinks.
    game::TheCustomerController& first = customerForCheesePizza();
    step(2.6);
    ASSERT_TRUE(tap("Oven02"));
    EXPECT_TRUE(first.isCustomerGetProduct);
    step(1.2);
    EXPECT_FALSE(ovenFull()) << "the first pizza has reached its customer";
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(tutText(), "    YUMMY!!!\n You can also \n serve Soft Drink\n on customers\n demand!");
    EXPECT_TRUE(slotShown(3));
    step(2.3);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(slotShown(3));
    EXPECT_EQ(timeScale(), 1);

    // The level plays on with no tutorial: a second pizza is built, baked and served.
    step(3);
    buildAndBakeACheesePizza();
    ASSERT_TRUE(ovenFull());
    EXPECT_FALSE(panelShown()) << "a later pizza starts no tutorial step";
    // Whoever of the others has least patience left receives it.
    std::vector<game::TheCustomerController*> others;
    for (const auto& r : gc().currentCustomers)
        if (auto* c = r->GetComponent<game::TheCustomerController>(); c != &first && c->isOnSeat) others.push_back(c);
    ASSERT_FALSE(others.empty());
    for (auto* c : others) giveOrder(*c, {slotOf(*c, 21)});
    step(8);
    const float coinsBefore = ui().currentCoins;
    ASSERT_TRUE(tap("Oven02"));
    EXPECT_TRUE(oven("Oven02").isCustomer) << "the baked pizza flies to a customer";
    step(1.5);
    EXPECT_FALSE(ovenFull());
    EXPECT_GT(ui().currentCoins, coinsBefore);
    EXPECT_EQ(std::count_if(others.begin(), others.end(), [](auto* c) { return c->isCustomerGetProduct; }), 1);
    EXPECT_EQ(timeScale(), 1);
}

// The walkthrough's frozen steps can be paused and resumed (the game then runs with the
// step's highlight still shown) and the walkthrough still finishes; paused at a frozen step,
// Retry starts it afresh.
TEST_F(PizzaTutorial, AFrozenStepCanBePausedResumedOrRetried) {
    const auto pauseAndResume = [&] {
        ASSERT_TRUE(tap("PauseButton"));
        EXPECT_TRUE(game::TheMainUISystem::isPause);
        EXPECT_FALSE(panelShown());
        ASSERT_TRUE(tap("ResumeButton"));
        frames(10);
        EXPECT_FALSE(game::TheMainUISystem::isPause);
        EXPECT_EQ(timeScale(), 1);
        frames(10);  // the kitchen answers once the closed panel's moment has passed
    };
    load("PizzaGame");
    step(3.6);
    ASSERT_EQ(timeScale(), 0);
    pauseAndResume();
    EXPECT_TRUE(slotShown(0));
    ASSERT_TRUE(tap("Ingredient_Sauce"));
    step(1.1);
    ASSERT_EQ(timeScale(), 0);  // asking for the cheese
    pauseAndResume();
    EXPECT_TRUE(slotShown(1));
    ASSERT_TRUE(tap("Ingredient_PCheese"));
    step(1.1);
    singleTapPan();
    ASSERT_TRUE(ovenFull());
    step(3.3);
    EXPECT_EQ(key("PizzaGameTutorial"), "Done");

    world.prefs.SetString("PizzaGameTutorial", "");
    load("PizzaGame");
    step(3.6);
    ASSERT_EQ(timeScale(), 0);
    ASSERT_TRUE(tap("PauseButton"));
    ASSERT_TRUE(tap("PauseRetryButton"));
    frames(1);
    EXPECT_FALSE(game::TheMainUISystem::isPause);
    EXPECT_EQ(timeScale(), 1);
    step(3.6);
    EXPECT_EQ(tutText(), " Let's start with\n  small first.\n\nAdd some Sauce!");
    EXPECT_EQ(timeScale(), 0);
    ASSERT_TRUE(tap("Ingredient_Sauce"));
    EXPECT_TRUE(pan().isSauceFull);
}

// Replayed after the walkthrough, level 1 shows nothing and never freezes.
TEST_F(PizzaTutorial, ADoneWalkthroughLeavesLevelOneAlone) {
    world.prefs.SetString("PizzaGameTutorial", "Done");
    world.prefs.SetInt("P_TutClicki", 2);
    world.prefs.SetInt("P_TutClick", 1);
    for (const char* g : {"Tutu_Active", "Tutu_Active1", "Tutu_Active2"}) world.prefs.SetString(g, "Active");
    load("PizzaGame");
    step(5);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(timeScale(), 1);
    for (const char* g : {"Tutu_Active", "Tutu_Active1", "Tutu_Active2"}) EXPECT_EQ(key(g), "Active") << g;
    buildAndBakeACheesePizza();
    EXPECT_TRUE(ovenFull());
    step(3.5);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(gate(), 1) << "a done walkthrough writes no gate";
}

// Level 1 left half-way is played again from the sauce, whatever the guards and gates say.
TEST_F(PizzaTutorial, AWalkthroughLeftHalfWayStartsAgainFromTheSauce) {
    struct Case {
        const char* left;
        int gateLeft;
        int ovenGateLeft;
    };
    for (const Case c : {Case{"after the sauce", 2, 0}, Case{"after the cheese", 1, 2}}) {
        SCOPED_TRACE(c.left);
        world.prefs.SetString("Tutu_Active", "Active");
        world.prefs.SetString("Tutu_Active1", c.ovenGateLeft == 2 ? "Active" : "DisActive");
        world.prefs.SetInt("P_TutClick", c.gateLeft);
        world.prefs.SetInt("P_TutClicki", c.ovenGateLeft);
        load("PizzaGame");
        frames(1);
        EXPECT_EQ(key("Tutu_Active"), "DisActive");
        EXPECT_EQ(key("Tutu_Active1"), "DisActive");
        EXPECT_EQ(gate(), 1);
        step(3.6);
        EXPECT_EQ(tutText(), " Let's start with\n  small first.\n\nAdd some Sauce!");
        EXPECT_EQ(timeScale(), 0);
        ASSERT_TRUE(tap("Ingredient_Sauce"));
        EXPECT_EQ(tutText(), "\n   GREAT!");
        EXPECT_EQ(ovenGate(), c.ovenGateLeft) << "the oven gate is left as the last run left it";
    }
}

// A pause hides the panel while the tutorial waits; the next step brings it back.
TEST_F(PizzaTutorial, ThePanelHiddenByAPauseComesBackWithTheNextStep) {
    load("PizzaGame");
    step(3.6);
    ASSERT_EQ(timeScale(), 0);
    gc().tutPanel->SetActive(false);
    world.time.timeScale = 1;  // resuming lets the game run while the tutorial still waits
    step(1);
    ASSERT_TRUE(tap("Ingredient_Sauce"));
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(tutText(), "\n   GREAT!");
}

// Where the walkthrough will not run, the oven gate only it opens is opened, so pizzas reach
// the ovens: a done walkthrough whose gate was lost, later levels reached without it. The
// bin gate is left as it is.
TEST_F(PizzaTutorial, AnOvenGateLeftShutOutsideTheWalkthroughIsOpened) {
    struct Case {
        const char* what;
        int level;
        const char* walkthrough;
        int binGate;
    };
    for (const Case c : {Case{"done, oven gate lost", 1, "Done", 1}, Case{"level 2, left at the sauce", 2, "", 2},
                         Case{"level 4, done", 4, "Done", 2}}) {
        SCOPED_TRACE(c.what);
        world.prefs = {};
        world.log.Clear();
        game::TheLevelManager::currentLevel = c.level;
        world.prefs.SetString("PizzaGameTutorial", c.walkthrough);
        world.prefs.SetInt("P_TutClick", c.binGate);
        load("PizzaGame");
        frames(1);
        EXPECT_EQ(ovenGate(), 2);
        EXPECT_TRUE(logged("Pizza tutorial: the pan-to-oven gate was shut outside the walkthrough; opened"));
        EXPECT_EQ(key("PizzaGameTutorial"), c.walkthrough) << "no progress is made up";
        EXPECT_EQ(gate(), c.binGate);
        step(1);
        buildAndBakeACheesePizza();
        EXPECT_TRUE(ovenFull());
        EXPECT_FALSE(panelShown());
        EXPECT_EQ(timeScale(), 1);
    }
}

}  // namespace
