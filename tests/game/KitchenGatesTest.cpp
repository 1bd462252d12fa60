/*
 * Checks when tutorial progress makes the game refuse a tap. A table first asks game::TapRefused
 * about single gates, each in a bare world that holds a scene name and a few stored prefs. A
 * second test then taps the real burger kitchen through KitchenFixture and looks at what the grill
 * and plate did. Both steer the gates through the same prefs: the tutorial strings and the click
 * counters such as "TutClick".
 */
#include <string>
#include <vector>

#include "game/level_play/TapGates.h"
#include "tests/game/KitchenFixture.h"

using game::TapGate;

namespace {

// One row of the table: the prefs to store before asking the gate, and the answer expected. Both
// lists default to empty, so a row names just the prefs its case depends on.
struct GateCase {
    TapGate gate;
    const char* scene;
    std::vector<std::pair<const char*, const char*>> strings = {};
    std::vector<std::pair<const char*, int>> ints = {};
    bool refused;
};

// Uses plain TEST because no kitchen is needed. GoogleTest does not let TEST and TEST_F share a
// suite name, which is why the tapping test below has a fixture class of its own.
TEST(KitchenGates, EachGateRefusesOnlyWhileItsTutorialWaitsForAnotherTap) {
    // Marks the first burger tutorial finished, so that a row can show what a later hint key does
    // by itself.
    const std::pair<const char*, const char*> done{"GameTutorial", "Done"};
    // The five BurgerBunBin rows show the pattern: refused with nothing stored, open at "TutClick"
    // 2, open once the tutorial is "Done", refused again while "GameTutorial_K" is "Active", but
    // open while "GameTutorial_HD" is.
    const GateCase cases[] = {
        {.gate = TapGate::BurgerBunBin, .scene = "BurgerGame", .refused = true},
        {.gate = TapGate::BurgerBunBin, .scene = "BurgerGame", .ints = {{"TutClick", 2}}, .refused = false},
        {.gate = TapGate::BurgerBunBin, .scene = "BurgerGame", .strings = {done}, .refused = false},
        {.gate = TapGate::BurgerBunBin, .scene = "BurgerGame", .strings = {done, {"GameTutorial_K", "Active"}},
         .refused = true},
        {.gate = TapGate::BurgerBunBin, .scene = "BurgerGame", .strings = {done, {"GameTutorial_HD", "Active"}},
         .refused = false},
        {.gate = TapGate::PattyBin, .scene = "BurgerGame", .ints = {{"TutClick", 3}}, .refused = false},
        {.gate = TapGate::PattyBin, .scene = "BurgerGame", .ints = {{"TutClick", 2}}, .refused = true},
        {.gate = TapGate::GrillPickUp, .scene = "BurgerGame", .ints = {{"TutClick", 3}}, .refused = true},
        {.gate = TapGate::GrillPickUp, .scene = "BurgerGame", .ints = {{"TutClick", 4}}, .refused = false},
        {.gate = TapGate::GrillPickUp, .scene = "DonutGame", .ints = {{"TutClick", 3}}, .refused = false},
        {.gate = TapGate::PlateServe, .scene = "BurgerGame", .ints = {{"TutClick", 5}}, .refused = false},
        {.gate = TapGate::PlateServe, .scene = "BurgerGame", .strings = {done, {"GameTutorial_T", "Active"}},
         .ints = {{"TutClick", 4}}, .refused = true},
        {.gate = TapGate::ColaMachine, .scene = "BurgerGame", .ints = {{"TutClick", 6}}, .refused = false},
        {.gate = TapGate::HotDogItems, .scene = "BurgerGame", .ints = {{"TutClick", 2}}, .refused = true},
        {.gate = TapGate::HotDogItems, .scene = "BurgerGame", .strings = {done, {"GameTutorial_C", "Active"}},
         .refused = true},
        {.gate = TapGate::HotDogItems, .scene = "BurgerGame", .strings = {done, {"GameTutorial_C", "Done"}},
         .refused = false},
        {.gate = TapGate::TomatoCheeseBins, .scene = "BurgerGame", .strings = {done, {"GameTutorial_K", "Active"}},
         .refused = false},
        {.gate = TapGate::TomatoCheeseBins, .scene = "BurgerGame", .ints = {{"TutClick", 7}}, .refused = true},
        {.gate = TapGate::PlateTrash, .scene = "BurgerGame", .refused = true},
        {.gate = TapGate::PlateTrash, .scene = "DonutGame", .refused = false},
        {.gate = TapGate::PauseButton, .scene = "BurgerGame", .strings = {done, {"GameTutorial_K", "Active"}},
         .refused = true},
        {.gate = TapGate::PauseButton, .scene = "PizzaGame", .refused = false},
        {.gate = TapGate::DonutBin, .scene = "DonutGame", .ints = {{"D_TutClick", 1}}, .refused = true},
        {.gate = TapGate::DonutBin, .scene = "DonutGame", .ints = {{"D_TutClick", 2}}, .refused = false},
        {.gate = TapGate::DonutBin, .scene = "DonutGame", .strings = {{"DonutGameTutorial", "Done"}},
         .ints = {{"D_TutClick", 1}}, .refused = false},
        {.gate = TapGate::Juicer, .scene = "DonutGame", .strings = {{"DonutGameTutorial_Shaking", "Active"}},
         .refused = true},
        {.gate = TapGate::Juicer, .scene = "DonutGame", .strings = {{"DonutGameTutorial_Shaking", "Done"}},
         .refused = false},
        {.gate = TapGate::FruitBin, .scene = "DonutGame", .ints = {{"D_TutClick", 2}}, .refused = false},
        {.gate = TapGate::SauceCheeseBins, .scene = "PizzaGame", .ints = {{"P_TutClick", 1}}, .refused = true},
        {.gate = TapGate::SauceCheeseBins, .scene = "PizzaGame", .ints = {{"P_TutClick", 2}}, .refused = false},
        {.gate = TapGate::SoftDrinkDispenser, .scene = "PizzaGame", .strings = {{"PizzaGameTutorial", "Done"}},
         .refused = false},
        {.gate = TapGate::PanToOven, .scene = "PizzaGame", .strings = {{"PizzaGameTutorial", "Done"}}, .refused = true},
        {.gate = TapGate::PanToOven, .scene = "PizzaGame", .ints = {{"P_TutClicki", 2}}, .refused = false},
    };
    // Rows have no names, so a failure is traced by its index from 0: row 5 is the first PattyBin
    // case.
    int row = 0;
    for (const GateCase& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        // A new world for each row keeps prefs from leaking. The "Done" stored by row 2 would
        // otherwise still be there in row 6, which expects a refusal.
        engine::World w;
        // The scene builds no objects: a gate's answer has to come from the active scene's name
        // and the prefs.
        w.RegisterScene(c.scene, 0, [](engine::World&) {});
        ASSERT_TRUE(w.LoadSceneNow(c.scene));
        for (const auto& [k, v] : c.strings) w.prefs.SetString(k, v);
        for (const auto& [k, v] : c.ints) w.prefs.SetInt(k, v);
        EXPECT_EQ(game::TapRefused(w, c.gate), c.refused);
    }
}

class KitchenGateTaps : public KitchenFixture {};

TEST_F(KitchenGateTaps, DuringTheFirstBurgerTutorialOnlyTheAskedTapActs) {
    // The gates by themselves: on level 2 no walkthrough step answers the taps.
    game::TheLevelManager::currentLevel = 2;
    openBurger();
    // Must follow openBurger, because open() stores "Done" under this key and would overwrite an
    // earlier change.
    world.prefs.SetString("GameTutorial", "");
    world.prefs.SetInt("TutClick", 2);
    // A bare tap, not tapAndWait, so that the bin's colour is read without the seven frames in
    // which a flash could pass unseen.
    tap("Ingredient_Kebab");
    EXPECT_FALSE(stove("Grill01").isStoveFull);
    const auto* look = find<engine::SpriteRenderer>("Ingredient_Kebab");
    EXPECT_GE(look->material.GetColor("_Color").r, 0.99f);  // not even the flash
    tapAndWait("Ingredient_Bun");
    EXPECT_TRUE(plate("Plate01").isBunFull);
    world.prefs.SetInt("TutClick", 3);
    tapAndWait("Ingredient_Kebab");
    EXPECT_TRUE(stove("Grill01").isStoveFull);
    // Waits up to 8 s (240 frames) for the patty, so the next tap meets a cooked one and its
    // refusal comes from "TutClick" 3.
    cook("Grill01");
    tapAndWait("Grill01");  // "TutClick" 3: the cooked patty stays
    EXPECT_FALSE(plate("Plate01").isKekabFull);
    // The pref is all that changes before the same tap is repeated, so the gate has to read it
    // afresh at the tap.
    world.prefs.SetInt("TutClick", 4);
    tapAndWait("Grill01");
    EXPECT_TRUE(plate("Plate01").isKekabFull);
    // Nor does a double tap throw the dish away during the tutorial.
    tap("Plate01");
    // Follows the first tap without the usual seven frames between, which keeps both inside the
    // double-tap window. The frames after it let that window run out before the plate is checked.
    tap("Plate01");
    frames(7);
    EXPECT_FALSE(plate("Plate01").isBin);
    EXPECT_NE(dishOn("Plate01"), nullptr);
}

}  // namespace
