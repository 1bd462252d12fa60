#include "game/level_play/TapGates.h"
#include "KitchenFixture.h"

namespace {

namespace pref = game::pref;

// The first burger tutorial on level 1, played through real taps from a fresh save.
class BurgerTutorialWalkthrough : public KitchenFixture {
protected:
    int gate() const { return pref::Read(world.prefs, pref::kTutClick); }
    std::string key(const pref::StringKey& k) const { return pref::Read(world.prefs, k); }
    bool frozen() const { return world.time.timeScale == 0; }
    std::string panelText() { return gc().TutText ? gc().TutText->text : "<none>"; }
    bool panelShown() { return gc().tutPanel && gc().tutPanel->activeSelf(); }
    bool slotShown(int i) { return gc().tutHighlighting.at(static_cast<std::size_t>(i))->activeSelf(); }
    bool markerShown(int i) {
        return gc().tutHighlighting.at(static_cast<std::size_t>(i))->transform.children().front()->activeSelf();
    }
    bool grillHolds(std::string_view grill) { return stove(grill).transform().GetChild(0) != nullptr; }
    // Steps until the predicate holds, at most `seconds` of frames.
    template <class P>
    bool until(P pred, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            if (pred()) return true;
            frames(1);
        }
        return pred();
    }
    // Taps the cola machine until a cola completes an order and the closing texts run out.
    void serveColaAndClose() {
        ASSERT_TRUE(until(
            [&] {
                if (key(pref::kGameTutorial) == pref::kDone) return true;
                if (gate() == 6 && frames_ % 30 == 0) tap("ColaMachine");
                ++frames_;
                return false;
            },
            60));
    }
    bool firstSeated() {
        if (gc().currentCustomers.empty()) return false;
        const auto* c = gc().currentCustomers.front()->GetComponent<game::TheCustomerController>();
        return c && c->isOnSeat;
    }
    int frames_ = 0;
};

TEST_F(BurgerTutorialWalkthrough, AFreshSaveIsWalkedThroughTheFirstBurgerAndColaAndThenPlays) {
    load("BurgerGame");
    frames(1);
    EXPECT_EQ(gate(), 1);
    EXPECT_TRUE(game::TapRefused(world, game::TapGate::PauseButton));

    // The bun: the game waits, frozen, and only the bun bin answers.
    step(4.1);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(panelText(), "Let's start with\n simple Burger.\n\n   Tap on BUN\n   to continue!");
    EXPECT_TRUE(frozen());
    EXPECT_EQ(gate(), 2);
    EXPECT_TRUE(slotShown(0));
    tapAndWait("Ingredient_Kebab");
    tapAndWait("ColaMachine");
    EXPECT_FALSE(grillHolds("Grill01"));
    step(5);  // nothing moves on its own while frozen
    EXPECT_TRUE(frozen());
    ASSERT_TRUE(tap("Ingredient_Bun"));
    frames(2);
    EXPECT_FALSE(frozen());
    EXPECT_EQ(panelText(), "\n    Nice Start!");
    EXPECT_FALSE(slotShown(0));

    // The patty.
    step(1.1);
    EXPECT_EQ(panelText(), "Now cook Patty \n  for your first \n Juicy Burger.\n\nTAP on PATTY!");
    EXPECT_TRUE(frozen());
    EXPECT_EQ(gate(), 3);
    EXPECT_TRUE(slotShown(1));
    EXPECT_TRUE(gc().tutGuider->activeInHierarchy());
    tapAndWait("Ingredient_Bun");
    ASSERT_TRUE(tap("Ingredient_Kebab"));
    frames(2);
    EXPECT_TRUE(grillHolds("Grill01"));
    EXPECT_FALSE(frozen());
    EXPECT_EQ(panelText(), "\n  Let's wait till\n    it's sizzling...");
    EXPECT_EQ(gate(), 1);
    EXPECT_TRUE(slotShown(2));
    EXPECT_FALSE(markerShown(2));

    // Cooked: frozen again until the grill is tapped, and nothing burns meanwhile.
    ASSERT_TRUE(until([&] { return gate() == 4; }, 10));
    frames(1);
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(markerShown(2));
    EXPECT_EQ(panelText(), " Your first Patty \n  is cooked. \n\n  Hurry up don't \n  let it burn!");
    step(20);
    EXPECT_FALSE(stove("Grill01").isOverburned);
    ASSERT_TRUE(tap("Grill01"));
    frames(2);
    EXPECT_FALSE(frozen());
    EXPECT_EQ(gate(), 5);
    EXPECT_EQ(panelText(), "Kudos!\n Your first Burger \n  is ready to \n  Serve & Earn!!!");
    EXPECT_TRUE(slotShown(3));
    EXPECT_FALSE(slotShown(2));
    step(0.5);

    // Served: the first customer ordered the burger; then only the cola machine answers.
    ASSERT_TRUE(until([&] { return firstSeated(); }, 10));
    tapAndWait("Plate01");
    step(1);
    EXPECT_EQ(gate(), 6);
    EXPECT_EQ(key(pref::kCokeTutorial), pref::kDone);
    EXPECT_TRUE(slotShown(4));
    EXPECT_FALSE(slotShown(3));
    tapAndWait("Ingredient_Bun");
    EXPECT_EQ(dishOn("Plate01"), nullptr);

    serveColaAndClose();
    EXPECT_EQ(gate(), 7);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(frozen());
    EXPECT_FALSE(game::TapRefused(world, game::TapGate::PauseButton));

    // The level now plays normally.
    step(0.5);
    burgerOnPlate();
    ASSERT_NE(dishOn("Plate01"), nullptr);
    EXPECT_TRUE(plate("Plate01").isKekabFull);
    for (auto g : {game::TapGate::BurgerBunBin, game::TapGate::PattyBin, game::TapGate::GrillPickUp,
                   game::TapGate::PlateServe, game::TapGate::ColaMachine, game::TapGate::PlateTrash})
        EXPECT_FALSE(game::TapRefused(world, g));
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(frozen());
}

// The closing texts run once, even if more colas are served during them.
TEST_F(BurgerTutorialWalkthrough, TheClosingTextsShowTheTipThenTheFarewell) {
    load("BurgerGame");
    step(4.1);
    tap("Ingredient_Bun");
    step(1.1);
    tap("Ingredient_Kebab");
    ASSERT_TRUE(until([&] { return gate() == 4; }, 10));
    frames(1);
    tap("Grill01");
    step(0.5);  // the plates take a tap within 0.17 s of the last one as its second tap
    ASSERT_TRUE(until([&] { return firstSeated(); }, 10));
    tapAndWait("Plate01");
    step(1);
    ASSERT_TRUE(until(
        [&] {
            if (gate() == 6 && frames_++ % 30 == 0) tap("ColaMachine");
            return panelText().starts_with("  One last tip!");
        },
        60));
    EXPECT_EQ(panelText(), "  One last tip!\n\n   DOUBLE TAP \n to throw item in\n  the Trash Bin.");
    EXPECT_TRUE(gc().tutGuider->activeInHierarchy());
    step(4.2);
    EXPECT_FALSE(panelShown());
    step(0.5);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(panelText(), " Now start your\n journey toward \nthe Flambrix.\n\n  Good Luck!!");
    EXPECT_NE(key(pref::kGameTutorial), pref::kDone);
    step(4.1);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(key(pref::kGameTutorial), pref::kDone);
    EXPECT_EQ(gate(), 7);
}

// With the tutorial done no step acts: the panel never shows and the game never freezes.
TEST_F(BurgerTutorialWalkthrough, ADoneTutorialNeverActsAgain) {
    world.prefs.SetString("GameTutorial", "Done");
    world.prefs.SetInt("TutClick", 7);
    load("BurgerGame");
    frames(1);
    step(5);
    EXPECT_FALSE(panelShown());
    burgerOnPlate();
    EXPECT_NE(dishOn("Plate01"), nullptr);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(frozen());
    EXPECT_EQ(gate(), 7);
}

// A walkthrough left half-way starts again from its beginning, and its first customer
// orders the burger again, so it can be finished.
TEST_F(BurgerTutorialWalkthrough, AWalkthroughLeftHalfWayStartsAgainWithABurgerToServe) {
    world.prefs.SetString("BurgerTutorial", "Done");  // the first customer of the earlier run
    world.prefs.SetInt("TutClick", 5);
    load("BurgerGame");
    frames(1);
    EXPECT_EQ(gate(), 1);
    step(4.1);
    EXPECT_EQ(gate(), 2);
    EXPECT_TRUE(frozen());
    tap("Ingredient_Bun");
    step(1.1);
    tap("Ingredient_Kebab");
    ASSERT_TRUE(until([&] { return gate() == 4; }, 10));
    frames(1);
    tap("Grill01");
    step(0.5);  // the plates take a tap within 0.17 s of the last one as its second tap
    ASSERT_TRUE(until([&] { return firstSeated(); }, 10));
    auto* first = gc().currentCustomers.front()->GetComponent<game::TheCustomerController>();
    ASSERT_FALSE(first->customerOrders.empty());
    EXPECT_EQ(first->customerOrders.front(), 0);  // the burger
    tapAndWait("Plate01");
    step(1);
    EXPECT_EQ(gate(), 6);
}

TEST_F(BurgerTutorialWalkthrough, ACustomerWhoLeavesWithoutTheBurgerHandsItToTheNext) {
    load("BurgerGame");
    ASSERT_TRUE(until([&] { return !gc().currentCustomers.empty(); }, 3));  // it orders as it comes in
    auto* first = gc().currentCustomers.front()->GetComponent<game::TheCustomerController>();
    ASSERT_EQ(first->customerOrders.front(), 0);
    ASSERT_EQ(key(pref::kBurgerTutorial), pref::kDone);
    first->StartRoutine(first->Leave("angry"));
    EXPECT_EQ(key(pref::kBurgerTutorial), pref::kNotDone);  // the next customer orders the burger
}

}  // namespace
