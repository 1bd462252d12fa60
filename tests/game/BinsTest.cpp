/*
 * Checks how ingredient bins look and what they place at each stored upgrade level, and how a tap
 * picks its station. The level keys are given when the scene opens, and the bin then holds the
 * product that its taps place. Stations are reached through static slots on the bin class, which
 * move on to the next free station as one fills up. Being static, the slots outlive a scene, so
 * loading another one has to clear them before its own stations are entered.
 */
#include <algorithm>
#include <string>

#include "engine/physics/Raycast.h"
#include "game/common/ProductTable.h"
#include "tests/game/KitchenFixture.h"

using game::TheIngredientController;

namespace {

class Bins : public KitchenFixture {
protected:
    bool flashed(std::string_view binName) {
        const auto* s = find<engine::SpriteRenderer>(binName);
        return s && s->material.GetColor("_Color").r < 0.9f;
    }
    std::string productOf(std::string_view binName) {
        const engine::ObjRef& p = bin(binName).productFromThisIngredient;
        return p ? p->name : "<none>";
    }
    // This and the sprite helper dereference the lookup directly: the bin must be in the open
    // scene.
    std::string binMaterial(std::string_view binName) { return find<engine::SpriteRenderer>(binName)->material.name; }
    std::string binSprite(std::string_view binName) { return find<engine::SpriteRenderer>(binName)->sprite; }
};

TEST_F(Bins, BurgerBinsShowAndPlaceTheirStoredLevel) {
    open("BurgerGame", {{"03_BurgerBun_Level", 2}});
    EXPECT_EQ(binMaterial("Ingredient_Bun"), "bun_bin_silver");
    EXPECT_EQ(productOf("Ingredient_Bun"), "Product_01_L2_Burger");
    // Only the bun's key is 2, so the kebab staying at L1 shows that each bin goes by its own
    // level.
    EXPECT_EQ(productOf("Ingredient_Kebab"), "Product_02_L1_Kebab");
}

TEST_F(Bins, ABurgerLevelOfZeroKeepsTheScenesLook) {
    open("BurgerGame", {{"03_BurgerBun_Level", 0}});
    EXPECT_EQ(binMaterial("Ingredient_Bun"), "");
    // Level 0 puts no new look on the burger bin, but its product is still the level 1 burger.
    EXPECT_EQ(productOf("Ingredient_Bun"), "Product_01_L1_Burger");
}

TEST_F(Bins, DonutAndPizzaBinsCountLevelZeroAsOne) {
    // One call covers both ends of the range: 0 is treated as level 1, while 3 brings the gold
    // bowl and the L3 product.
    open("DonutGame", {{"06_Donut_Level", 0}, {"08_ChocoBowl_Level", 3}});
    EXPECT_EQ(binSprite("Ingredient_Donut"), "donut_bin");
    EXPECT_EQ(productOf("Ingredient_Donut"), "DoPro_01_L1_Donut");
    EXPECT_EQ(binSprite("Ingredient_ChocoBowl"), "chocolate_bowl_gold");
    EXPECT_EQ(productOf("Ingredient_ChocoBowl"), "DoPro_02_L3_Choco");
}

TEST_F(Bins, AVegetableBinHoldsTheMixesOfItsLevel) {
    open("PizzaGame", {{"07_Veges_Level", 1}, {"07_Olives_Level", 2}, {"03_Chicken_Level", 1}});
    // bin() hands back a reference, so a missing bin has to stop the test before it is used.
    ASSERT_NE(find<TheIngredientController>("Ingredient_Olives"), nullptr);
    const TheIngredientController& olives = bin("Ingredient_Olives");
    ASSERT_EQ(olives.allProductfromthisIngredient.size(), 48u);
    EXPECT_EQ(productOf("Ingredient_Olives"), game::PizzaTemplateName(game::kChicken, 2, 2));
    // Variant 4 × group + meat: A is the sausage pizza with olives, O the meat pizza with all three.
    EXPECT_EQ(olives.productFromThisIngredientAtoO[0]->name, game::PizzaTemplateName(game::kSausage, 2, 2));
    EXPECT_EQ(olives.productFromThisIngredientAtoO[4]->name, game::PizzaTemplateName(game::kSausage, 4, 2));
    // 14 = 4 × 3 + 2: the fourth group is the mix with code 7, and meat number 2 is the meat
    // pizza. Index 4 = 4 × 1 + 0 is sausage again, in the mix with code 4. Chicken with olives
    // alone is the bin's plain product, checked above.
    EXPECT_EQ(olives.productFromThisIngredientAtoO[14]->name, game::PizzaTemplateName(game::kMeat, 7, 2));
    for (const auto& r : olives.allProductfromthisIngredient) EXPECT_TRUE(r);
}

TEST_F(Bins, APattyGoesOnTheFirstFreeGrillAndTheSlotMovesOn) {
    openBurger();
    ASSERT_EQ(TheIngredientController::currentStove->name, "Grill01");
    tap("Ingredient_Kebab");
    EXPECT_TRUE(flashed("Ingredient_Kebab"));
    game::TheStoveController& grill = stove("Grill01");
    EXPECT_TRUE(grill.isStoveFull);
    game::TheProductController* patty = itemOn("Grill01");
    ASSERT_NE(patty, nullptr);
    EXPECT_EQ(patty->gameObject().name, "Ingredient_Kebab");
    EXPECT_EQ(patty->productID, 2);
    // The link runs both ways: the patty is a child of the grill and also keeps a reference back
    // to it.
    EXPECT_EQ(patty->currentStove, grill.gameObjectRef());
    // Taps are meant for the grill, so the patty lying on it has its own collider switched off.
    EXPECT_FALSE(patty->gameObject().GetComponent<engine::BoxCollider>()->enabled);
    const engine::Vec3 at = grill.transform().position(), p = patty->transform().position();
    EXPECT_NEAR(p.x, at.x + 0.03f, 1e-5f);
    EXPECT_NEAR(p.y, at.y + 0.1f, 1e-5f);
    EXPECT_EQ(patty->transform().localScale, (engine::Vec3{0.5605878f, 1, 0.5605878f}));
    EXPECT_EQ(TheIngredientController::currentStove->name, "Grill02");

    // Both grills full: the bin flashes, nothing else changes.
    step(0.6);
    // This tap still succeeds and fills Grill02; it is the third one that finds both grills taken.
    tap("Ingredient_Kebab");
    step(0.6);
    tap("Ingredient_Kebab");
    EXPECT_TRUE(flashed("Ingredient_Kebab"));
    EXPECT_EQ(stove("Grill01").transform().childCount() + stove("Grill02").transform().childCount(), 2);
    // No free grill is left to move to, so the slot stays on the last one filled.
    EXPECT_EQ(TheIngredientController::currentStove->name, "Grill02");
}

TEST_F(Bins, ADonutLiesInItsFryerByTheFryersName) {
    open("DonutGame");
    tap("Ingredient_Donut");
    game::TheProductController* donut = itemOn("Fryer01");
    ASSERT_NE(donut, nullptr);
    EXPECT_EQ(spriteOf(*donut), "donut_raw");
    const engine::Vec3 at = stove("Fryer01").transform().position(), p = donut->transform().position();
    // Offset, scale and tilt are looked up by the fryer's name, so renaming a fryer in the scene
    // loses its placement.
    EXPECT_NEAR(p.x, at.x - 0.324f, 1e-5f);
    EXPECT_NEAR(p.y, at.y + 0.1709987f, 1e-5f);
    EXPECT_EQ(donut->transform().localScale, (engine::Vec3{0.3972882f, 0.3972882f, 1}));
    EXPECT_NEAR(donut->transform().localEulerAngles.z, 6.535f, 1e-4f);
}

TEST_F(Bins, AFryerOfUnknownNameIsTakenOutOfUse) {
    // The rename happens while the scene is being opened, so the bin meets a name it has no
    // placement for at the first tap.
    open("DonutGame", {}, [](engine::World& w) { w.Find("Fryer01")->name = "FryerX"; });
    tap("Ingredient_Donut");
    EXPECT_TRUE(world.log.Contains("Donut Fryer Exception"));
    // Marking the unknown fryer full is what moves the slot on; otherwise each further tap would
    // meet the same fryer again.
    EXPECT_TRUE(stove("FryerX").isStoveFull);
    EXPECT_EQ(TheIngredientController::currentFryer->name, "Fryer02");
    step(0.6);
    tap("Ingredient_Donut");
    ASSERT_NE(itemOn("Fryer02"), nullptr);
    EXPECT_NEAR(itemOn("Fryer02")->transform().localScale.x, 0.3972882f, 1e-6f);
}

TEST_F(Bins, NoStationOfTheKindMeansNothingIsPlaced) {
    // Level 0 hot-dog station: every sausage grill hidden, the slot empty.
    open("BurgerGame", {{"01_HotDogFryer_Level", 0}, {"02_Sausage_Level", 1}});
    engine::GameObject* sausageBin = world.Find("Ingredient_Sausage");
    ASSERT_NE(sausageBin, nullptr);
    EXPECT_FALSE(TheIngredientController::sausageStove);
    // Counting all objects also catches an item that was created but put on no station.
    const std::size_t before = world.objects().size();
    tap("Ingredient_Sausage");
    EXPECT_EQ(world.objects().size(), before);
}

TEST_F(Bins, TapsWhilePausedDoNothing) {
    openBurger();
    // The static flag is set directly, without going through the pause button, so only the bins'
    // own check of it is tested.
    game::TheMainUISystem::isPause = true;
    tap("Ingredient_Bun");
    tap("Ingredient_Kebab");
    EXPECT_FALSE(plate("Plate01").isBunFull);
    EXPECT_FALSE(stove("Grill01").isStoveFull);
    EXPECT_FALSE(flashed("Ingredient_Bun"));
}

TEST_F(Bins, TheSlotsNeverNameAStationOfAnEarlierScene) {
    openBurger();
    ASSERT_TRUE(TheIngredientController::hotdogPlate);
    ASSERT_TRUE(TheIngredientController::servePlate);
    // Loaded without running a frame: the old slots must be empty already at this point. The one
    // frame that follows lets the new scene enter its first tray.
    SceneFixture::load("DonutGame");
    EXPECT_FALSE(TheIngredientController::hotdogPlate);
    EXPECT_FALSE(TheIngredientController::sausageStove);
    frames(1);
    ASSERT_TRUE(TheIngredientController::servePlate);
    EXPECT_EQ(TheIngredientController::servePlate->name, "Tray01");
}

}  // namespace
