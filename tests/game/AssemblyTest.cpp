/*
 * Assembles burgers, hot dogs and donuts tap by tap and checks the dish's ID and picture along
 * with the flags and coin value of its plate. A bin tap lays a base on a plate or a raw item on a
 * stove; once cooked, a tap on the stove moves the item on to a plate, and topping taps then raise
 * the ID. Burgers and hot dogs show their look through the material, donuts through the sprite.
 * Where a test looks at the bin's own reaction it uses tap() instead of tapAndWait(), so that the
 * effect is still running when it is read.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/KitchenFixture.h"

namespace {

class Assembly : public KitchenFixture {
protected:
    // The bin flashed (grey) or pulsed on its last tap.
    bool flashed(std::string_view binName) {
        const auto* s = find<engine::SpriteRenderer>(binName);
        // Only the grey flash takes red below 0.9; the pulse does not, which is how the two
        // reactions are told apart. A bin without a sprite counts as not flashed.
        return s && s->material.GetColor("_Color").r < 0.9f;
    }
};

TEST_F(Assembly, ABurgerGrowsStepByStep) {
    openBurger();
    game::ThePlateController& p = plate("Plate01");
    tapAndWait("Ingredient_Bun");
    ASSERT_NE(dishOn("Plate01"), nullptr);
    EXPECT_EQ(dishOn("Plate01")->productID, 1);
    EXPECT_EQ(materialOf(*dishOn("Plate01")), "bun");
    // The dish carries the name of the bin it came from, so lookups by name can meet both.
    EXPECT_EQ(dishOn("Plate01")->gameObject().name, "Ingredient_Bun");
    EXPECT_TRUE(p.isBunFull);
    EXPECT_EQ(p.productValue, 3);

    tapAndWait("Ingredient_Kebab");
    cook("Grill01");
    tapAndWait("Grill01");
    EXPECT_TRUE(p.isKekabFull);
    // The patty changes the look and adds 5 coins, but the ID stays 1 until a topping goes on.
    EXPECT_EQ(dishOn("Plate01")->productID, 1);
    EXPECT_EQ(materialOf(*dishOn("Plate01")), "burger");
    EXPECT_EQ(p.productValue, 8);
    // Moving the patty must free the grill in both respects, the flag and the child object, or the
    // next patty would find it taken.
    EXPECT_FALSE(stove("Grill01").isStoveFull);
    EXPECT_EQ(stove("Grill01").transform().childCount(), 0);

    tapAndWait("Ingredient_Tomato");
    EXPECT_EQ(dishOn("Plate01")->productID, 7);
    EXPECT_EQ(materialOf(*dishOn("Plate01")), "burger_tomato");
    tapAndWait("Ingredient_Cheese");
    EXPECT_EQ(dishOn("Plate01")->productID, 9);
    EXPECT_EQ(materialOf(*dishOn("Plate01")), "burger_tomato_cheese");
    EXPECT_TRUE(p.isTopping_A_Full && p.isTopping_B_Full);
    // 3 for the bun, 5 for the patty and 3 for each of the two toppings.
    EXPECT_EQ(p.productValue, 14);
    EXPECT_FALSE(p.DisableTrash);

    // A topping the dish already has is refused: no coins twice.
    step(0.5);
    tapAndWait("Ingredient_Tomato");
    EXPECT_EQ(p.productValue, 14);
}

TEST_F(Assembly, CheeseBeforeTomatoAlsoMakesTheFullBurger) {
    openBurger();
    burgerOnPlate();
    tapAndWait("Ingredient_Cheese");
    // The other way round through the IDs: 1, 8, 9 here against 1, 7, 9 with tomato first. Both
    // orders meet at 9 and at the same material.
    EXPECT_EQ(dishOn("Plate01")->productID, 8);
    EXPECT_EQ(materialOf(*dishOn("Plate01")), "burger_cheese");
    tapAndWait("Ingredient_Tomato");
    EXPECT_EQ(dishOn("Plate01")->productID, 9);
    EXPECT_EQ(materialOf(*dishOn("Plate01")), "burger_tomato_cheese");
}

TEST_F(Assembly, AHotDogTakesItsSausageThenKetchup) {
    openBurger();
    game::ThePlateController& p = plate("HotDogPlate01");
    tapAndWait("Ingredient_Ketchup");  // no sausage yet: only the pulse
    EXPECT_FALSE(p.isTopping_A_Full);

    tapAndWait("Ingredient_LongBun");
    ASSERT_NE(dishOn("HotDogPlate01"), nullptr);
    EXPECT_EQ(dishOn("HotDogPlate01")->productID, 3);
    tapAndWait("Ingredient_Sausage");
    EXPECT_TRUE(stove("SausageGrill01").isStoveFull);
    cook("SausageGrill01");
    tapAndWait("SausageGrill01");
    // The flag is shared by the main item of every kind of dish here: the patty on a burger, the
    // sausage on a hot dog and the fried donut on a tray.
    EXPECT_TRUE(p.isKekabFull);
    EXPECT_EQ(materialOf(*dishOn("HotDogPlate01")), "hotdog");
    tapAndWait("Ingredient_Ketchup");
    EXPECT_EQ(dishOn("HotDogPlate01")->productID, 6);
    EXPECT_EQ(materialOf(*dishOn("HotDogPlate01")), "hotdog_ketchup");
    EXPECT_EQ(p.productValue, 3 + 5 + 3);
}

TEST_F(Assembly, ToppingsWithoutTheirBaseOnlyPulseTheBin) {
    openBurger();
    tapAndWait("Ingredient_Bun");
    tap("Ingredient_Tomato");
    EXPECT_TRUE(gc().tempcheck);            // the pulse runs
    EXPECT_FALSE(flashed("Ingredient_Tomato"));
    EXPECT_FALSE(plate("Plate01").isTopping_A_Full);
    EXPECT_EQ(dishOn("Plate01")->productID, 1);
    EXPECT_EQ(plate("Plate01").productValue, 3);
}

TEST_F(Assembly, EveryBurgerPlateFullLeavesTheSlotAndOnlyFlashes) {
    openBurger();
    tapAndWait("Ingredient_Bun");
    tapAndWait("Ingredient_Bun");
    EXPECT_TRUE(plate("Plate01").isBunFull && plate("Plate02").isBunFull);
    step(0.5);
    tap("Ingredient_Bun");
    EXPECT_TRUE(flashed("Ingredient_Bun"));
    // With no free plate left the slot keeps naming the last one filled instead of going empty, so
    // a set slot does not mean a free plate.
    EXPECT_EQ(game::TheIngredientController::servePlate->name, "Plate02");
    // One dish on each plate; a third child would mean the refused bun had been placed after all.
    EXPECT_EQ(plate("Plate01").transform().childCount() + plate("Plate02").transform().childCount(), 2);
}

TEST_F(Assembly, DonutsTakeGlazeThenSprinklesOfTheirOwnKind) {
    open("DonutGame", {{"08_ChocoBowl_Level", 1}, {"09_ChocoSprink_Level", 1}, {"01_StrawBowl_Level", 1},
                       {"02_StrawSprink_Level", 1}});
    tapAndWait("Ingredient_Donut");
    tapAndWait("Ingredient_Donut");
    // Only the first fryer is waited for, yet the second donut is taken out right after it, so
    // both have to be done by then.
    cook("Fryer01");
    tapAndWait("Fryer01");
    tapAndWait("Fryer02");
    game::ThePlateController& t1 = plate("Tray01");
    game::ThePlateController& t2 = plate("Tray02");
    ASSERT_NE(dishOn("Tray01"), nullptr);
    ASSERT_NE(dishOn("Tray02"), nullptr);
    EXPECT_EQ(dishOn("Tray01")->productID, 10);
    EXPECT_EQ(spriteOf(*dishOn("Tray01")), "donut_fried");
    EXPECT_EQ(t1.productValue, 3);

    // A glaze goes to the first tray whose donut has none: chocolate to Tray01, then strawberry to
    // Tray02. From the plain 10 the IDs run 11 and 12 for chocolate without and with sprinkles, 13
    // and 14 for strawberry.
    tapAndWait("Ingredient_ChocoBowl");
    EXPECT_EQ(dishOn("Tray01")->productID, 11);
    EXPECT_EQ(spriteOf(*dishOn("Tray01")), "donut_choco_1");
    tapAndWait("Ingredient_StrawBowl");
    EXPECT_EQ(dishOn("Tray02")->productID, 13);
    EXPECT_EQ(spriteOf(*dishOn("Tray02")), "donut_strawberry_1");
    EXPECT_TRUE(t2.isKekabFull && t2.isTopping_A_Full);

    // Sprinkles go only on a glaze of their own kind.
    step(0.5);
    // Tray01 comes first but holds chocolate, so the strawberry sprinkles must pass it by and land
    // on Tray02.
    tapAndWait("Ingredient_StrawSprink");
    EXPECT_EQ(dishOn("Tray01")->productID, 11);
    EXPECT_EQ(dishOn("Tray02")->productID, 14);
    EXPECT_EQ(spriteOf(*dishOn("Tray02")), "donut_strawberry_dots_bowl1_1");
    tapAndWait("Ingredient_ChocoSprink");
    EXPECT_EQ(dishOn("Tray01")->productID, 12);
    EXPECT_EQ(spriteOf(*dishOn("Tray01")), "donut_choco_dots_bowl1_1");
    EXPECT_EQ(t1.productValue, 3 + 3 + 3);
    step(0.5);
    tapAndWait("Ingredient_ChocoSprink");  // nothing left to sprinkle
    EXPECT_EQ(t1.productValue, 9);
}

TEST_F(Assembly, DonutLooksFollowTheDonutAndBowlLevelsAtTheTap) {
    open("DonutGame", {{"08_ChocoBowl_Level", 1}, {"09_ChocoSprink_Level", 1}, {"05_DonutFryer_Level", 2},
                       {"03_DonutTray_Level", 2}});
    tapAndWait("Ingredient_Donut");
    tapAndWait("Ingredient_Donut");
    cook("Fryer01");
    tapAndWait("Fryer01");
    tapAndWait("Fryer02");

    // Raised while the donut already lies on the tray: the glaze picks its picture from the level
    // stored at the moment of the tap, not from the one the donut was fried at.
    world.prefs.SetInt("06_Donut_Level", 2);
    tapAndWait("Ingredient_ChocoBowl");
    EXPECT_EQ(spriteOf(*dishOn("Tray01")), "donut_choco_2");
    world.prefs.SetInt("06_Donut_Level", 3);
    // The bowl goes up after the glaze was poured, and the sprinkles still use the new level. The
    // index works out as 3 + 2 = 5, counted from 0, three donut levels to each bowl level.
    world.prefs.SetInt("08_ChocoBowl_Level", 2);
    tapAndWait("Ingredient_ChocoSprink");
    EXPECT_EQ(spriteOf(*dishOn("Tray01")), "donut_choco_dots_bowl2_3");  // 3 × (2 − 1) + (3 − 1)

    // A level the looks do not know: the glaze still counts, without a picture.
    world.prefs.SetInt("06_Donut_Level", 4);
    step(0.5);
    tapAndWait("Ingredient_ChocoBowl");
    EXPECT_EQ(dishOn("Tray02")->productID, 11);
    EXPECT_EQ(spriteOf(*dishOn("Tray02")), "");
    EXPECT_TRUE(plate("Tray02").isTopping_A_Full);
    const auto& log = world.log.lines();
    // Compares whole log lines, so the message has to match exactly.
    EXPECT_NE(std::find(log.begin(), log.end(), "Donut & Choco Upgrade Exception"), log.end());
}

}  // namespace
