#include <algorithm>

#include "game/level_play/TapGates.h"
#include "KitchenFixture.h"

namespace {

namespace pref = game::pref;

// The burger scene's hints: the new-item hints of the fit-out and the burn hint.
class BurgerTutorialHints : public KitchenFixture {
protected:
    // A player past the walkthrough: every burger hint done but the ones a test leaves out.
    void pastWalkthrough() {
        for (const auto* key : {"GameTutorial", "GameTutorial2", "GameTutorial_K", "GameTutorial_T", "GameTutorial_C",
                                "GameTutorial_HD", "CokeTutorial"})
            world.prefs.SetString(key, "Done");
        world.prefs.SetInt("TutClick", 7);
    }
    int gate() const { return pref::Read(world.prefs, pref::kTutClick); }
    std::string key(std::string_view k) const { return world.prefs.GetString(k, ""); }
    std::string panelText() { return gc().TutText ? gc().TutText->text : "<none>"; }
    bool panelShown() { return gc().tutPanel && gc().tutPanel->activeSelf(); }
    bool slotShown(int i) { return gc().tutHighlighting.at(static_cast<std::size_t>(i))->activeSelf(); }
    bool markerShown(int i) {
        return gc().tutHighlighting.at(static_cast<std::size_t>(i))->transform.children().front()->activeSelf();
    }
    // Steps `seconds` and counts the order pops played meanwhile (the cues last one frame).
    int popsWithin(double seconds) {
        int n = 0;
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            frames(1);
            n += static_cast<int>(std::count_if(world.soundCues.begin(), world.soundCues.end(),
                                                [](const engine::SoundCue& c) { return c.clip == "order_pop"; }));
        }
        return n;
    }
    // Steps `seconds` and tells whether the panel showed at any frame of them.
    bool panelShowsWithin(double seconds) {
        bool seen = false;
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            frames(1);
            seen = seen || panelShown();
        }
        return seen;
    }
    // A patty left on the first grill until it burns.
    void burnAPatty() {
        tapAndWait("Ingredient_Bun");
        tapAndWait("Ingredient_Kebab");
        cook("Grill01");
        for (int i = 0; i < 30 * 30 && !stove("Grill01").isOverburned; ++i) frames(1);
        ASSERT_TRUE(stove("Grill01").isOverburned);
    }
};

struct NewItemHint {
    const char* key;
    const char* itemLevel;  // the item whose level 1 starts the hint; empty for the hot dog
    int slot;
    const char* text;
    bool slotStaysShown;
    bool blocksTaps;  // the burger tutorial counts as active while the key is "Active"
};

constexpr NewItemHint kHints[] = {
    {"GameTutorial_K", "05_Ketchup_Level", 5, "Some Customers\n prefer Ketchup \n on the HotDog! ", true, true},
    {"GameTutorial_T", "04_Tomato_Level", 6, "Some Customers\n prefer Tomato \n in the Burger! ", true, true},
    {"GameTutorial_C", "03_Cheese_Level", 7, "Some Customers\n prefer Cheese \n in the Burger! ", false, true},
    {"GameTutorial_HD", "", 8, "HotDog is\n added in your \n Menu! ", false, false},
};

// Each hint shows its text and slot on its timer, turns its key "Done" at 4.7 s, hands the
// taps back at 7.7 s, and never runs again.
TEST_F(BurgerTutorialHints, EachNewItemHintRunsOnItsTimerAndOnlyOnce) {
    for (const NewItemHint& h : kHints) {
        SCOPED_TRACE(h.key);
        pastWalkthrough();
        world.prefs.SetString(h.key, "");
        game::TheLevelManager::currentLevel = 25;
        for (const auto* item : {"05_Ketchup_Level", "04_Tomato_Level", "03_Cheese_Level"})
            world.prefs.SetInt(item, std::string_view(item) == h.itemLevel ? 1 : 2);
        load("BurgerGame");
        EXPECT_EQ(key(h.key), "Active");

        step(1.6);
        EXPECT_FALSE(panelShown());
        EXPECT_EQ(gate(), 7);
        step(0.2);  // 1.8 s
        EXPECT_TRUE(panelShown());
        EXPECT_EQ(panelText(), h.text);
        EXPECT_EQ(gate(), 1);
        EXPECT_EQ(game::TapRefused(world, game::TapGate::BurgerBunBin), h.blocksTaps);
        EXPECT_EQ(game::TapRefused(world, game::TapGate::PauseButton), h.blocksTaps);
        const engine::Vec3 at = gc().tutGuider->transform.position();
        EXPECT_FLOAT_EQ(at.x, 3.15f);
        EXPECT_FLOAT_EQ(at.y, 0.68f);
        EXPECT_FALSE(slotShown(h.slot));
        step(1.0);  // 2.8 s
        EXPECT_TRUE(slotShown(h.slot));
        EXPECT_EQ(key(h.key), "Active");
        EXPECT_EQ(world.time.timeScale, 1);
        EXPECT_EQ(popsWithin(2.0), 1);  // to 4.8 s
        EXPECT_EQ(key(h.key), "Done");
        EXPECT_TRUE(markerShown(h.slot));
        EXPECT_FALSE(gc().tutGuider->activeSelf());
        EXPECT_FALSE(game::TapRefused(world, game::TapGate::PauseButton));
        step(3.0);  // 7.8 s
        EXPECT_EQ(gate(), 7);
        EXPECT_FALSE(panelShown());
        EXPECT_EQ(slotShown(h.slot), h.slotStaysShown);
        EXPECT_FALSE(game::TapRefused(world, game::TapGate::BurgerBunBin));

        // The next start of the scene with the item still at level 1 shows nothing.
        load("BurgerGame");
        EXPECT_EQ(key(h.key), "Done");
        EXPECT_FALSE(panelShowsWithin(9));
        EXPECT_EQ(gate(), 7);
    }
}

// A hint left before its key turned "Done" runs again in full on the next start.
TEST_F(BurgerTutorialHints, AHintLeftHalfWayRunsAgain) {
    pastWalkthrough();
    world.prefs.SetString("GameTutorial_C", "");
    game::TheLevelManager::currentLevel = 25;
    world.prefs.SetInt("05_Ketchup_Level", 2);
    world.prefs.SetInt("04_Tomato_Level", 2);
    world.prefs.SetInt("03_Cheese_Level", 1);
    load("BurgerGame");
    step(3);
    EXPECT_TRUE(panelShown());
    load("BurgerGame");  // left at 3 s: the key is still "Active"
    EXPECT_EQ(key("GameTutorial_C"), "Active");
    step(1.8);
    EXPECT_TRUE(panelShown());
    step(6);
    EXPECT_EQ(key("GameTutorial_C"), "Done");
    EXPECT_FALSE(panelShown());
}

// A hint cut short leaves its key "Active", which shuts the burger kitchen; once its item
// is past level 1 (or locked again) the hint never runs to finish it. Such a level starts
// with the key set back: the bun, the patty and the pause answer.
TEST_F(BurgerTutorialHints, AHintKeyLeftActiveWithNoHintToRunReopensTheKitchen) {
    for (const NewItemHint& h : kHints) {
        if (!h.blocksTaps) continue;
        for (const int itemLevel : {2, 0}) {
            SCOPED_TRACE(std::string(h.key) + " with the item at " + std::to_string(itemLevel));
            pastWalkthrough();
            world.prefs.SetInt("TutClick", 1);  // where the cut-short hint left it
            world.prefs.SetString(h.key, "Active");
            // Level 5 comes before every one of these items is given: it stays locked there.
            game::TheLevelManager::currentLevel = itemLevel == 0 ? 5 : 25;
            for (const auto* item : {"05_Ketchup_Level", "04_Tomato_Level", "03_Cheese_Level"})
                world.prefs.SetInt(item, std::string_view(item) == h.itemLevel ? itemLevel : 2);
            load("BurgerGame");
            frames(1);
            EXPECT_EQ(key(h.key), "NotDone");
            EXPECT_TRUE(logged(std::string(h.key) + " was left Active with no hint to run; the burger taps answer again"));
            ASSERT_TRUE(tap("Ingredient_Bun"));
            EXPECT_NE(dishOn("Plate01"), nullptr);
            ui().PauseButton();
            EXPECT_TRUE(game::TheMainUISystem::isPause);
            EXPECT_FALSE(panelShowsWithin(1));
            game::TheMainUISystem::isPause = false;
            world.log.Clear();

            // Should the item be new again, its hint is armed and runs.
            world.prefs.SetInt(h.itemLevel, 1);
            load("BurgerGame");
            EXPECT_EQ(key(h.key), "Active");
            EXPECT_TRUE(panelShowsWithin(2));
        }
    }
}

// The level's end hides the panel but leaves the hint running; it still finishes its key.
TEST_F(BurgerTutorialHints, GameTutOffHidesThePanelAndStopsNothing) {
    pastWalkthrough();
    world.prefs.SetString("GameTutorial_K", "");
    game::TheLevelManager::currentLevel = 25;
    world.prefs.SetInt("05_Ketchup_Level", 1);
    world.prefs.SetInt("04_Tomato_Level", 2);
    world.prefs.SetInt("03_Cheese_Level", 2);
    load("BurgerGame");
    gc().GameTutOff();  // nothing shown: nothing changes
    EXPECT_FALSE(panelShown());
    step(1.8);
    ASSERT_TRUE(panelShown());
    ASSERT_TRUE(gc().Call("GameTutOff", {}));
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(world.time.timeScale, 1);
    EXPECT_EQ(gate(), 1);
    step(3);
    EXPECT_EQ(key("GameTutorial_K"), "Done");
    step(3);
    EXPECT_EQ(gate(), 7);
}

// The first burn shows the hint for 3 s; later burns show nothing.
TEST_F(BurgerTutorialHints, TheBurnHintShowsOnceOnTheFirstBurn) {
    pastWalkthrough();
    world.prefs.SetString("GameTutorial2", "");
    game::TheLevelManager::currentLevel = 2;
    load("BurgerGame");
    frames(1);
    burnAPatty();
    frames(1);
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(gc().tutGuider->activeInHierarchy());
    EXPECT_EQ(panelText(), "Opps.. \n\n Tap the burning\n item to throw in\n the Trash Bin. ");
    EXPECT_EQ(gate(), 1);
    EXPECT_EQ(world.time.timeScale, 1);
    step(3.1);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(gate(), 7);
    EXPECT_EQ(key("GameTutorial2"), "Done");

    tapAndWait("Grill01");  // the burnt patty to the trash
    step(2);
    burnAPatty();
    EXPECT_FALSE(panelShowsWithin(4));
}

// Throwing the burnt item away ends the hint at once, in place of its own ending.
TEST_F(BurgerTutorialHints, ThrowingTheBurntItemAwayEndsTheBurnHint) {
    pastWalkthrough();
    world.prefs.SetString("GameTutorial2", "");
    game::TheLevelManager::currentLevel = 2;
    load("BurgerGame");
    frames(1);
    burnAPatty();
    step(1);
    ASSERT_TRUE(panelShown());
    ASSERT_TRUE(tap("Grill01"));
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(gate(), 7);
    EXPECT_EQ(key("GameTutorial2"), "Done");
    EXPECT_FALSE(panelShowsWithin(4));
}

// A burnt item thrown away while the first walkthrough waits for its tap leaves the
// walkthrough's gate alone: the tap it waits for still answers.
TEST_F(BurgerTutorialHints, ABurntItemThrownAwayDuringTheWalkthroughKeepsItsGate) {
    load("BurgerGame");
    step(4.1);
    ASSERT_EQ(gate(), 2);
    gc().DestroyBurningPanel();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(key("GameTutorial2"), "Done");
    EXPECT_EQ(gate(), 2);
    ASSERT_TRUE(tap("Ingredient_Bun"));
    frames(1);
    EXPECT_EQ(panelText(), "\n    Nice Start!");
}

}  // namespace
