/*
 * Plays the cooking stations of the burger and donut scenes by tapping ingredients and stoves,
 * then checks the item, the stove's flags, its process bar and the level's outcome. An item goes
 * from cooking to cooked to burnt, and the tests leave that path at different points: served to a
 * plate or tray, left to burn, thrown away, or taken in the last frame. The sub-goal, the boost
 * and the stored upgrades are set before the scene opens, and time passes only through stepped
 * frames.
 */
#include <cmath>
#include <string>

#include "engine/physics/Raycast.h"
#include "engine/render/Animation.h"
#include "game/progression/TheBoostActivator.h"
#include "game/progression/TheLevelManager.h"
#include "tests/game/KitchenFixture.h"

namespace {

class Grills : public KitchenFixture {
protected:
    // The station's bar, shown or hidden (a lost level hides the bars' group).
    engine::GameObject& bar(std::string_view station) {
        engine::GameObject* b = stove(station).stoveProcessBar.get();
        EXPECT_NE(b, nullptr);
        // Catches a stove that is wired to another station's bar, which would otherwise make the
        // checks below read the wrong object.
        EXPECT_EQ(b->name, "ProcessBar_" + std::string(station));
        return *b;
    }
    // Reads the renderer's own switch and not whether the object is active in the scene, so the
    // answer stays true after a lost level has hidden the group around the bar.
    bool barShown(std::string_view station) { return bar(station).GetComponent<engine::MeshRenderer>()->enabled; }
    float cutoff(std::string_view station) {
        return bar(station).GetComponent<engine::MeshRenderer>()->material.GetFloat("_Cutoff");
    }
    bool icon(std::string_view station, int i) { return bar(station).transform.GetChild(i)->activeSelf(); }
    // Counts the frames until the test holds, at most `limit`.
    template <class F>
    int framesUntil(F done, int limit) {
        // The condition is tested before each frame, so the result is 0 if it already holds. If it
        // never holds, the result is `limit`, which callers choose well above the expected count
        // so that their check fails.
        int n = 0;
        while (!done() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }
    int heard(const std::string& clip) {
        int n = 0;
        // Ask right after the tap: the trash test hears one cue after its first tap and none after
        // its second, so cues do not pile up over a whole test.
        for (const auto& cue : world.soundCues) n += cue.clip == clip;
        return n;
    }
};

TEST_F(Grills, APattyCooksInItsTimeThenBurnsAndTheBurnLosesANothingBurntLevel) {
    // The sub-goal under which a burnt item loses the level; it is chosen before the scene opens.
    game::TheLevelManager::_subGoals_ID = 3;
    open("BurgerGame");  // the first grill level cooks in 7 s
    EXPECT_FALSE(barShown("Grill01"));
    tap("Ingredient_Kebab");
    game::TheStoveController& g = stove("Grill01");
    game::TheProductController& patty = *itemOn("Grill01");
    frames(1);
    EXPECT_TRUE(g.isProcessing);
    EXPECT_FLOAT_EQ(patty.processTime, 7);
    EXPECT_TRUE(barShown("Grill01"));
    EXPECT_TRUE(icon("Grill01", 0));
    EXPECT_FALSE(icon("Grill01", 1));
    // The bar's cutoff runs from 0.23 at the start to 1 / 1.26 + 0.23, about 1.024, when the
    // timing reaches 1. The full bar is therefore tested against 1.02 further down.
    EXPECT_NEAR(cutoff("Grill01"), patty._processingTiming / 1.26f + 0.23f, 1e-6f);

    // The leading 1 counts the frame already stepped above. At 30 frames a second, 7 s make 210
    // frames, with one frame of tolerance for rounding.
    const int cooking = 1 + framesUntil([&] { return g.isProcessed; }, 400);
    EXPECT_NEAR(cooking, 7 * 30, 1);
    EXPECT_FALSE(g.isProcessing);
    EXPECT_EQ(materialOf(patty), "patty_cooked");

    // Burning: not lost until the very frame the patty burns.
    const int burning = framesUntil([&] { return g.isOverburned || ui().levelOver(); }, 300);
    // The wait ended at whichever came first, the burn or the lost level. Since both are true
    // right after it, they happened in the same frame, about 150 frames after cooking ended.
    EXPECT_NEAR(burning, 5 * 30, 1);
    EXPECT_TRUE(g.isOverburned);
    EXPECT_TRUE(ui().levelOver());
    EXPECT_FALSE(ui().levelWon());
    EXPECT_EQ(materialOf(patty), "patty_burnt");
    ASSERT_TRUE(patty.burnedSmoke);
    // The smoke hangs on the patty itself, so it moves along wherever the patty goes.
    EXPECT_EQ(patty.burnedSmoke->gameObject().transform.parent(), &patty.gameObject());
    EXPECT_TRUE(patty.burnedSmoke->isPlaying());
    frames(1);
    EXPECT_TRUE(barShown("Grill01"));
    EXPECT_GE(cutoff("Grill01"), 1.02f);
    EXPECT_FALSE(icon("Grill01", 0) || icon("Grill01", 1));
}

TEST_F(Grills, ARapidCookIsDoneAtTheNextStepAndTheBoostFlourishPlaysOnce) {
    game::TheBoostActivator::isRapidActive = true;
    openBurger();
    EXPECT_FLOAT_EQ(world.prefs.GetFloat("KebabTime", -1), 0);
    tap("Ingredient_Kebab");
    game::TheStoveController& g = stove("Grill01");
    game::TheProductController& patty = *itemOn("Grill01");
    frames(2);
    EXPECT_TRUE(g.isProcessed);
    // The timing must stop at exactly 1. With a cook time of 0, a plain division by that time
    // would give infinity or NaN, hence the finite checks on the burning time and on the bar.
    EXPECT_EQ(patty._processingTiming, 1);
    EXPECT_TRUE(std::isfinite(patty._burningTiming));
    frames(1);
    EXPECT_TRUE(g.tempBurn);
    EXPECT_TRUE(g.tempBoostAnim);
    engine::Animator& flourish = *bar("Grill01").transform.GetChild(2)->GetComponent<engine::Animator>();
    EXPECT_EQ(flourish.currentState(), "RapidBoost");
    EXPECT_TRUE(std::isfinite(cutoff("Grill01")));
    step(1.2);
    EXPECT_EQ(flourish.currentState(), "Idle");  // once for this patty
}

TEST_F(Grills, ACookedPattyGoesToTheFirstPlateWithABunOrStaysToBurn) {
    openBurger();
    tapAndWait("Ingredient_Kebab");
    cook("Grill01");
    // A tap on a cooked patty with nowhere to go must change nothing: the stove stays full and
    // keeps its item.
    tapAndWait("Grill01");  // no bun anywhere: it stays
    EXPECT_TRUE(stove("Grill01").isStoveFull);
    EXPECT_NE(itemOn("Grill01"), nullptr);

    tapAndWait("Ingredient_Bun");
    tapAndWait("Ingredient_Bun");
    tapAndWait("Grill01");
    // Both plates hold a bun, and the patty goes to the first of them only.
    EXPECT_TRUE(plate("Plate01").isKekabFull);
    EXPECT_FALSE(plate("Plate02").isKekabFull);
    EXPECT_FALSE(stove("Grill01").isStoveFull);
    EXPECT_EQ(stove("Grill01").currentKekab_SausageFreePlate->name, "Plate01");

    // With no bun free, the next cooked patty stays until it burns.
    plate("Plate02").isBunFull = false;
    tapAndWait("Ingredient_Kebab");
    cook("Grill01");
    tapAndWait("Grill01");
    EXPECT_TRUE(stove("Grill01").isProcessed);
    // Burning takes 5 s, so 5.1 s is just past it.
    step(5.1);
    EXPECT_TRUE(stove("Grill01").isOverburned);
}

TEST_F(Grills, FriedDonutsLieOnEachTrayByItsName) {
    // Level 3 for both items is needed to have all four fryers and all four trays in play.
    open("DonutGame", {{"05_DonutFryer_Level", 3}, {"03_DonutTray_Level", 3}});
    for (int i = 0; i < 4; ++i) tapAndWait("Ingredient_Donut");
    cook("Fryer04");
    struct Place {
        const char* fryer;
        const char* tray;
        float s, dx, dy;
    };
    // Offsets are measured from the tray's position, and trays 3 and 4 use a smaller scale. On
    // Tray01 the donut lies 0.187 to the left of the tray's centre and 0.203 above it.
    const Place places[] = {{"Fryer01", "Tray01", 0.4401992f, -0.187f, 0.203f},
                            {"Fryer02", "Tray02", 0.4401992f, 0.155f, 0.203f},
                            {"Fryer03", "Tray03", 0.3674298f, -0.135f, 0.136f},
                            {"Fryer04", "Tray04", 0.3674298f, 0.1f, 0.136f}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.tray);
        tapAndWait(p.fryer);
        step(0.5);  // past the tray's pulse
        game::TheProductController* donut = dishOn(p.tray);
        ASSERT_NE(donut, nullptr);
        EXPECT_EQ(donut->gameObject().name, "Ingredient_Donut");
        EXPECT_EQ(donut->productID, 10);
        EXPECT_FALSE(donut->needProcess);
        EXPECT_EQ(spriteOf(*donut), "donut_fried");
        EXPECT_EQ(donut->gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder, 2);
        // With its collider off, the donut cannot catch a tap meant for the tray below it.
        EXPECT_FALSE(donut->gameObject().GetComponent<engine::BoxCollider>()->enabled);
        const engine::Vec3 at = plate(p.tray).transform().position(), d = donut->transform().position();
        EXPECT_NEAR(d.x, at.x + p.dx, 1e-5f);
        EXPECT_NEAR(d.y, at.y + p.dy, 1e-5f);
        EXPECT_EQ(donut->transform().localScale, (engine::Vec3{p.s, p.s, 1}));
        EXPECT_TRUE(plate(p.tray).isBunFull);
        EXPECT_FALSE(plate(p.tray).DisableTrash);
        EXPECT_EQ(plate(p.tray).productValue, 3);
        EXPECT_EQ(stove(p.fryer).transform().childCount(), 0);
    }
    // The fried copy never cooks again.
    step(6);
    EXPECT_EQ(spriteOf(*dishOn("Tray01")), "donut_fried");
}

TEST_F(Grills, ABurntItemFliesToTheTrashOnceAndLosesANothingToTheTrashLevel) {
    game::TheLevelManager::_subGoals_ID = 1;
    openBurger();
    // The first burger tutorial does not hold back the trash.
    world.prefs.SetString("GameTutorial", "");
    world.prefs.SetInt("TutClick", 1);
    world.prefs.SetInt("01_BurgerFryer_Level", 2);
    // An unfinished tutorial blocks this ingredient. Marking it "Done" lets the patty cook, and it
    // is reopened before the trash tap to show that throwing away is not blocked.
    tap("Ingredient_Kebab");  // refused by the tutorial
    EXPECT_FALSE(stove("Grill01").isStoveFull);
    world.prefs.SetString("GameTutorial", "Done");
    tapAndWait("Ingredient_Kebab");
    cook("Grill01");
    step(5.1);
    ASSERT_TRUE(stove("Grill01").isOverburned);
    world.prefs.SetString("GameTutorial", "");
    tap("Grill01");
    game::TheStoveController& g = stove("Grill01");
    EXPECT_TRUE(g.isBin);
    EXPECT_EQ(heard("trash"), 1);
    EXPECT_TRUE(ui().levelOver());
    const auto* lid = find<engine::AnimationPlayer>("TrashBin");
    const int opened = lid->playCount();
    game::TheMainUISystem::isPause = false;  // the lost level froze the kitchen; the flight goes on
    world.time.timeScale = 1;
    // Tapped again while the item is still in the air: no second sound and no second swing of the
    // lid.
    tap("Grill01");
    EXPECT_EQ(heard("trash"), 0);
    EXPECT_EQ(lid->playCount(), opened);
    step(1);
    // After the flight the station must be as good as new, with each flag cleared, no item left on
    // it and its bar hidden, or the next patty could not be placed.
    EXPECT_FALSE(g.isBin);
    EXPECT_FALSE(g.isStoveFull || g.isProcessed || g.isOverburned);
    EXPECT_EQ(g.transform().childCount(), 0);
    EXPECT_FALSE(barShown("Grill01"));
}

TEST_F(Grills, APattyTakenInTheFrameItWouldBurnDoesNotBurn) {
    game::TheLevelManager::_subGoals_ID = 3;
    openBurger();
    tapAndWait("Ingredient_Bun");
    tapAndWait("Ingredient_Kebab");
    cook("Grill01");
    game::TheProductController& patty = *itemOn("Grill01");
    // Burning has run its course; the burn itself would follow in this frame's routine step.
    while (patty._burningTiming < 1) frames(1);
    // The timing is full but the burn has not been applied yet, which is the narrow gap this test
    // needs. If the burn had already happened, the rest would prove nothing.
    ASSERT_FALSE(stove("Grill01").isOverburned);
    tap("Grill01");
    EXPECT_TRUE(plate("Plate01").isKekabFull);
    // Gives a burn that was already due two frames to strike the station the patty has just left.
    frames(2);
    EXPECT_FALSE(stove("Grill01").isOverburned);
    EXPECT_FALSE(ui().levelOver());
}

}  // namespace
