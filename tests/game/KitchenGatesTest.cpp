#include <string>
#include <vector>

#include "game/level_play/TapGates.h"
#include "tests/game/KitchenFixture.h"

using game::TapGate;

namespace {

struct GateCase {
    TapGate gate;
    const char* scene;
    std::vector<std::pair<const char*, const char*>> strings;
    std::vector<std::pair<const char*, int>> ints;
    bool refused;
};

TEST(KitchenGates, EachGateRefusesOnlyWhileItsTutorialWaitsForAnotherTap) {
    const std::pair<const char*, const char*> done{"GameTutorial", "Done"};
    const GateCase cases[] = {
        {TapGate::BurgerBunBin, "BurgerGame", {}, {}, true},
        {TapGate::BurgerBunBin, "BurgerGame", {}, {{"TutClick", 2}}, false},
        {TapGate::BurgerBunBin, "BurgerGame", {done}, {}, false},
        {TapGate::BurgerBunBin, "BurgerGame", {done, {"GameTutorial_K", "Active"}}, {}, true},
        {TapGate::BurgerBunBin, "BurgerGame", {done, {"GameTutorial_HD", "Active"}}, {}, false},
        {TapGate::PattyBin, "BurgerGame", {}, {{"TutClick", 3}}, false},
        {TapGate::PattyBin, "BurgerGame", {}, {{"TutClick", 2}}, true},
        {TapGate::GrillPickUp, "BurgerGame", {}, {{"TutClick", 3}}, true},
        {TapGate::GrillPickUp, "BurgerGame", {}, {{"TutClick", 4}}, false},
        {TapGate::GrillPickUp, "DonutGame", {}, {{"TutClick", 3}}, false},
        {TapGate::PlateServe, "BurgerGame", {}, {{"TutClick", 5}}, false},
        {TapGate::PlateServe, "BurgerGame", {done, {"GameTutorial_T", "Active"}}, {{"TutClick", 4}}, true},
        {TapGate::ColaMachine, "BurgerGame", {}, {{"TutClick", 6}}, false},
        {TapGate::HotDogItems, "BurgerGame", {}, {{"TutClick", 2}}, true},
        {TapGate::HotDogItems, "BurgerGame", {done, {"GameTutorial_C", "Active"}}, {}, true},
        {TapGate::HotDogItems, "BurgerGame", {done, {"GameTutorial_C", "Done"}}, {}, false},
        {TapGate::TomatoCheeseBins, "BurgerGame", {done, {"GameTutorial_K", "Active"}}, {}, false},
        {TapGate::TomatoCheeseBins, "BurgerGame", {}, {{"TutClick", 7}}, true},
        {TapGate::PlateTrash, "BurgerGame", {}, {}, true},
        {TapGate::PlateTrash, "DonutGame", {}, {}, false},
        {TapGate::PauseButton, "BurgerGame", {done, {"GameTutorial_K", "Active"}}, {}, true},
        {TapGate::PauseButton, "PizzaGame", {}, {}, false},
        {TapGate::DonutBin, "DonutGame", {}, {{"D_TutClick", 1}}, true},
        {TapGate::DonutBin, "DonutGame", {}, {{"D_TutClick", 2}}, false},
        {TapGate::DonutBin, "DonutGame", {{"DonutGameTutorial", "Done"}}, {{"D_TutClick", 1}}, false},
        {TapGate::Juicer, "DonutGame", {{"DonutGameTutorial_Shaking", "Active"}}, {}, true},
        {TapGate::Juicer, "DonutGame", {{"DonutGameTutorial_Shaking", "Done"}}, {}, false},
        {TapGate::FruitBin, "DonutGame", {}, {{"D_TutClick", 2}}, false},
        {TapGate::SauceCheeseBins, "PizzaGame", {}, {{"P_TutClick", 1}}, true},
        {TapGate::SauceCheeseBins, "PizzaGame", {}, {{"P_TutClick", 2}}, false},
        {TapGate::SoftDrinkDispenser, "PizzaGame", {{"PizzaGameTutorial", "Done"}}, {}, false},
        {TapGate::PanToOven, "PizzaGame", {{"PizzaGameTutorial", "Done"}}, {}, true},
        {TapGate::PanToOven, "PizzaGame", {}, {{"P_TutClicki", 2}}, false},
    };
    int row = 0;
    for (const GateCase& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        engine::World w;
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
    world.prefs.SetString("GameTutorial", "");
    world.prefs.SetInt("TutClick", 2);
    tap("Ingredient_Kebab");
    EXPECT_FALSE(stove("Grill01").isStoveFull);
    const auto* look = find<engine::SpriteRenderer>("Ingredient_Kebab");
    EXPECT_GE(look->material.GetColor("_Color").r, 0.99f);  // not even the flash
    tapAndWait("Ingredient_Bun");
    EXPECT_TRUE(plate("Plate01").isBunFull);
    world.prefs.SetInt("TutClick", 3);
    tapAndWait("Ingredient_Kebab");
    EXPECT_TRUE(stove("Grill01").isStoveFull);
    cook("Grill01");
    tapAndWait("Grill01");  // "TutClick" 3: the cooked patty stays
    EXPECT_FALSE(plate("Plate01").isKekabFull);
    world.prefs.SetInt("TutClick", 4);
    tapAndWait("Grill01");
    EXPECT_TRUE(plate("Plate01").isKekabFull);
    // Nor does a double tap throw the dish away during the tutorial.
    tap("Plate01");
    tap("Plate01");
    frames(7);
    EXPECT_FALSE(plate("Plate01").isBin);
    EXPECT_NE(dishOn("Plate01"), nullptr);
}

}  // namespace
