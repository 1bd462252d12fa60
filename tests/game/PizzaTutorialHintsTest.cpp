// The pizza shop's new-item hints: each shows once, on its own level, with the game running.
#include <string>
#include <vector>

#include "engine/render/Renderers.h"
#include "game/progression/TheLevelManager.h"
#include "tests/game/PanOvenFixture.h"

namespace {

class PizzaHint : public PanOven {
protected:
    game::TheGameController& gc() { return *findTagged<game::TheGameController>("GameController"); }
    bool panelShown() { return gc().tutPanel->activeSelf(); }
    bool slotShown(int s) { return gc().tutHighlighting.at(static_cast<std::size_t>(s))->activeSelf(); }
    std::string key(const std::string& k) { return world.prefs.GetString(k); }
    // The walkthrough is done; the hints' own keys are as a new player's.
    void loadLevel(int level) {
        game::TheLevelManager::currentLevel = level;
        world.prefs.SetString("PizzaGameTutorial", "Done");
        world.prefs.SetInt("P_TutClicki", 2);
        load("PizzaGame");
        frames(1);
    }
};

struct Hint {
    const char* key;
    int level;
    int slot;
    float x, y;
    double shownFor;
    const char* text;
};
const std::vector<Hint> kHints = {
    {"GameTutorial_Chick", 6, 4, -1.29f, 0.1f, 3,
     "  Chicken Pizza \n    Unlocked! \n Sauce + Cheese \n   + Chicken = \n  Chicken Pizza!"},
    {"GameTutorial_Sausage", 15, 5, -1.75f, 0.75f, 3,
     "  Sausage Pizza \n    Unlocked! \n Sauce + Cheese \n   + Sausage = \n  Sausage Pizza!"},
    {"GameTutorial_Prown", 22, 6, 0.42f, -0.59f, 3,
     "  Prown Pizza \n    Unlocked! \n Sauce + Cheese \n + Prown = \n  Prown Pizza!"},
    {"GameTutorial_Meat", 31, 7, -1.37f, -0.28f, 3,
     "  Meat Pizza \n    Unlocked! \n Sauce + Cheese \n + Meat = \n  Meat Pizza!"},
    {"GameTutorial_Veg", 39, 8, 3.28f, -2.76f, 3.5,
     " Vegetables \n    Unlocked! \n Now you can \n also add some \n veges topping!"},
};

// Each hint shows its slot and text for its seconds, then is done and hides; the earlier
// items' hints, armed on this later level, show nothing; playing the level again shows nothing.
TEST_F(PizzaHint, EachShowsOnceOnItsOwnLevelWithTheGameRunning) {
    for (const Hint& h : kHints) {
        SCOPED_TRACE(h.key);
        world.prefs = {};
        loadLevel(h.level);
        EXPECT_EQ(key(h.key), "Active");
        EXPECT_FALSE(panelShown());

        step(0.6);
        ASSERT_TRUE(panelShown());
        EXPECT_TRUE(slotShown(h.slot));
        EXPECT_EQ(gc().TutText->text, h.text);
        const engine::Vec3 at = gc().tutGuider->transform.position();
        EXPECT_NEAR(at.x, h.x, 1e-4);
        EXPECT_NEAR(at.y, h.y, 1e-4);
        EXPECT_FALSE(gc().tutGuider->GetComponent<engine::SpriteRenderer>()->enabled);
        EXPECT_EQ(world.prefs.GetInt("P_TutClick", 0), 1);
        EXPECT_EQ(world.time.timeScale, 1);
        // With the walkthrough done, the kitchen answers while the hint shows.
        ASSERT_TRUE(tap("Ingredient_Sauce"));
        EXPECT_TRUE(pan().isSauceFull);

        step(h.shownFor - 0.3);
        EXPECT_TRUE(panelShown());
        EXPECT_EQ(key(h.key), "Active");
        step(0.4);
        EXPECT_EQ(key(h.key), "Done");
        EXPECT_FALSE(panelShown());
        EXPECT_FALSE(slotShown(h.slot));
        EXPECT_EQ(world.prefs.GetInt("P_TutClick", 0), 2);
        for (const Hint& earlier : kHints)
            if (earlier.level < h.level) {
                EXPECT_EQ(key(earlier.key), "Active") << earlier.key << " shows on its own level only";
            }

        load("PizzaGame");
        step(4);
        EXPECT_FALSE(panelShown()) << "a done hint does not show again";
        EXPECT_EQ(key(h.key), "Done");
    }
}

// A hint cut short on its level is armed on later levels without showing, and shows in full
// the next time its own level is played.
TEST_F(PizzaHint, OneCutShortShowsAgainOnlyOnItsOwnLevel) {
    loadLevel(6);
    step(1);
    ASSERT_TRUE(panelShown());
    loadLevel(7);  // left for the next level before the hint was done
    EXPECT_EQ(key("GameTutorial_Chick"), "Active");
    step(4);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(key("GameTutorial_Chick"), "Active");

    loadLevel(6);
    step(1);
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(slotShown(4));
    step(3);
    EXPECT_EQ(key("GameTutorial_Chick"), "Done");
    EXPECT_FALSE(panelShown());
}

}  // namespace
