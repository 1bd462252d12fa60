/*
 * Starts play levels from a prepared store and checks what the start shows, hides, stores and
 * logs. One test runs a table of level starts through start(), which builds the named scene in the
 * fixture's world; the other tests load a scene directly to probe one rule each, such as
 * out-of-range levels, the rapid boost or station arrays that are too short. The fit-out takes
 * effect as the scene loads, so stored levels must be in place before the load, and the
 * expectations read the state the load left behind.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/ProductsFixture.h"
#include "game/common/PrefKeys.h"
#include "game/common/ProductTable.h"

namespace {

class FitOut : public ProductsFixture {
protected:
    // Loads a play scene with the rapid-cook boost chosen. The boost is set as the scene
    // builds, since leaving the previous level clears the selection.
    void start(const std::string& scene, bool rapid) {
        // The registered builder reads this member while the scene is being built, so it has to be
        // set before LoadSceneNow below.
        rapid_ = rapid;
        // A scene name is registered on its first use, and later starts reuse that builder. One
        // builder serves both boost settings because the lambda captures the fixture and not the
        // value of `rapid`.
        if (!registered_.contains(scene)) {
            registered_.insert(scene);
            // Any name other than the first two falls through to the pizza scene, so a misspelt
            // scene name in a case would build pizza without failing here.
            void (*build)(engine::World&) = scene == "BurgerGame"  ? game::BuildBurgerGame
                                            : scene == "DonutGame" ? game::BuildDonutGame
                                                                   : game::BuildPizzaGame;
            world.RegisterScene(scene, 0, [this, build](engine::World& w) {
                build(w);
                // Written for true and false alike, so a case without the boost also clears what
                // an earlier case set.
                game::TheBoostActivator::isRapidActive = rapid_;
            });
        }
        // A failed ASSERT leaves only this function. The caller goes on to its own checks with
        // whatever scene is loaded, so when several checks of a case fail, read this one first.
        ASSERT_TRUE(world.LoadSceneNow(scene));
    }
    bool rapid_ = false;
    // Belongs to the fixture, which gtest creates anew for each test, so the set starts empty
    // together with the test's world.
    std::set<std::string> registered_;
};

// One level start: the scene, the level, what the store holds before, and what must be
// shown, hidden and stored after the fit-out.
struct FitOutCase {
    // Printed through SCOPED_TRACE when a check of this case fails, so it has to tell the case
    // apart from its neighbours.
    std::string what;
    std::string scene;
    int level = 1;
    // The store is emptied before these are written, so a key left out here is truly absent when
    // the level starts.
    std::map<std::string, int> before = {};
    bool rapid = false;
    std::vector<std::string> shown = {};
    // Names listed here must exist in the scene as well as be hidden; the test checks both.
    std::vector<std::string> hidden = {};
    // A key that was never written reads as 0, so an expected 0 also stands for "not stored", as
    // with the L1 burger coin in the case where the burger is sold under its L3 key.
    std::map<std::string, int> ints = {};      // stored ints after
    std::map<std::string, float> floats = {};  // stored floats after (-1: never written)
    std::map<std::string, std::string> strings = {};
    // Maps an object's name to the name of the sprite it must wear after the fit-out.
    std::map<std::string, std::string> sprites = {};
};

// The cooking and pouring times follow one scale: 7 at upgrade level 1, 5 at level 2, 3 at level
// 3, and 0 for cooking under the rapid boost. Each figure follows its own item: with
// 02_Sausage_Level at 3 and 01_HotDogFryer_Level at 2, the sausage coin is 9 under its L3 key
// while HotDogTime is 5. Stored levels outside 0 to 3 change nothing, so KebabTime is then never
// written.
const std::vector<FitOutCase>& cases() {
    // Built on the first call and kept. Designated initializers must follow the order in which the
    // fields are declared, and a field left out keeps its default, so an empty list means that
    // nothing of that kind is checked.
    static const std::vector<FitOutCase> all{
        {.what = "new player, burger level 1", .scene = "BurgerGame", .level = 1,
         .shown = {"Grill01", "Plate01", "ColaGlass01", "Ingredient_Bun", "Ingredient_Kebab", "ColaMachine"},
         .hidden = {"SausageGrill01", "SausageGrill02", "SausageGrill03", "HotDogPlate01", "HotDogPlate02", "HotDogPlate03",
                    "Ingredient_Sausage", "Ingredient_LongBun", "Ingredient_Ketchup", "Ingredient_Tomato", "Ingredient_Cheese",
                    "Grill02", "Grill03", "Plate02", "Plate03", "ColaGlass02", "ColaGlass03"},
         .ints = {{"Product_01_L1_Burger(Clone)_Coin", 3}, {"Product_02_L1_Kebab(Clone)_Coin", 5},
                  {"Product_05_L1_Coke(Clone)_Coin", 5}, {"01_HotDogFryer_Level", 0}},
         .floats = {{"KebabTime", 7}, {"ColaTime", 7}, {"HotDogTime", -1}}, .strings = {{"GameTutorial_HD", ""}}},
        {.what = "burger level 4 on a fresh save gives the hot-dog set and its hint", .scene = "BurgerGame",
         .level = 4, .shown = {"SausageGrill01", "HotDogPlate01", "Ingredient_Sausage", "Ingredient_LongBun"},
         .hidden = {"SausageGrill02", "SausageGrill03", "HotDogPlate02", "HotDogPlate03", "Ingredient_Ketchup"},
         .ints = {{"01_HotDogFryer_Level", 1}, {"02_Sausage_Level", 1}, {"04_HotDogPlate_Level", 1},
                  {"03_HotDogBun_Level", 1}, {"Product_04_L1_Sausage(Clone)_Coin", 5},
                  {"Product_03_L1_HotDog(Clone)_Coin", 3}},
         .floats = {{"HotDogTime", 7}}, .strings = {{"GameTutorial_HD", "Active"}}},
        {.what = "a hot-dog item the player raised keeps its level", .scene = "BurgerGame", .level = 4,
         .before = {{"02_Sausage_Level", 3}, {"01_HotDogFryer_Level", 2}},
         .shown = {"SausageGrill01", "SausageGrill02"}, .hidden = {"SausageGrill03"},
         .ints = {{"02_Sausage_Level", 3}, {"01_HotDogFryer_Level", 2}, {"04_HotDogPlate_Level", 1},
                  {"Product_04_L3_Sausage(Clone)_Coin", 9}},
         .floats = {{"HotDogTime", 5}}},
        {.what = "burger level 23 opens ketchup, tomato and cheese at level 1", .scene = "BurgerGame", .level = 23,
         .shown = {"Ingredient_Ketchup", "Ingredient_Tomato", "Ingredient_Cheese"},
         .ints = {{"05_Ketchup_Level", 1}, {"04_Tomato_Level", 1}, {"03_Cheese_Level", 1},
                  {"Product_06_L1_HotDog-Ketchup(Clone)_Coin", 3}, {"Product_07_L1_Burger-Tomato(Clone)_Coin", 3},
                  {"Product_08_L1_Burger-Cheese(Clone)_Coin", 3}},
         .strings = {{"GameTutorial_K", "Active"}, {"GameTutorial_T", "Active"}, {"GameTutorial_C", "Active"}}},
        {.what = "burger level 3 upgrades: every slot, the fastest times, the top coins", .scene = "BurgerGame",
         .level = 30,
         .before = {{"01_BurgerFryer_Level", 3}, {"04_BurgerPlate_Level", 3}, {"01_ColaMachine_Level", 3},
                    {"03_BurgerBun_Level", 3}, {"02_Kebab_Level", 2}, {"02_Glass_Level", 3}, {"05_Ketchup_Level", 2}},
         .shown = {"Grill01", "Grill02", "Grill03", "Plate03", "ColaGlass03"},
         .ints = {{"Product_01_L3_Burger(Clone)_Coin", 7}, {"Product_02_L2_Kebab(Clone)_Coin", 7},
                  {"Product_05_L3_Coke(Clone)_Coin", 9}, {"Product_06_L2_HotDog-Ketchup(Clone)_Coin", 5},
                  {"Product_01_L1_Burger(Clone)_Coin", 0}},
         .floats = {{"KebabTime", 3}, {"ColaTime", 3}}, .strings = {{"GameTutorial_K", ""}},
         .sprites = // the ketchup hint starts at level 1 only
                     {}},
        {.what = "the rapid boost makes the burger cooking instant, not the cola", .scene = "BurgerGame", .level = 4,
         .rapid = true, .floats = {{"KebabTime", 0}, {"HotDogTime", 0}, {"ColaTime", 7}}},
        {.what = "donut level 1: two fryers and two trays in their level-1 looks, no bowls", .scene = "DonutGame",
         .level = 1, .shown = {"Fryer01", "Fryer02", "Tray01", "Tray02", "Ingredient_Donut"},
         .hidden = {"Fryer03", "Fryer04", "Tray03", "Tray04", "Ingredient_ChocoBowl", "Ingredient_ChocoSprink",
                    "Ingredient_StrawBowl", "Ingredient_StrawSprink", "JuicerStation"},
         .ints = {{"DoPro_01_L1_Donut(Clone)_Coin", 3}}, .floats = {{"DonutTime", 7}},
         .sprites = {{"Fryer01", "fryer_basic_1"}, {"Fryer02", "fryer_basic_2"}, {"Tray01", "tray_basic_1"},
                     {"Tray02", "tray_basic_2"}}},
        {.what = "donut level 45 without the juicer opens it with one glass place", .scene = "DonutGame",
         .level = 45, .shown = {"JuicerStation", "Juicer", "ShakeGlass01", "Ingredient_StrawSprink"},
         .hidden = {"ShakeGlass02", "ShakeGlass03"},
         .ints = {{"07_Glass_Level", 1}, {"04_JuicerMachine_Level", 1}, {"DoPro_06_L1_Shake(Clone)_Coin", 3},
                  {"DoPro_07_L1_ShakeFruit(Clone)_Coin", 2}, {"DoPro_08_L1_ShakeWafer(Clone)_Coin", 2}},
         .strings = {{"DonutGameTutorial_Shake", "Active"}, {"DonutGameTutorial_C", "Active"}}},
        {.what = "donut upgrades at level 2 and 3", .scene = "DonutGame", .level = 50,
         .before = {{"05_DonutFryer_Level", 3}, {"03_DonutTray_Level", 2}, {"07_Glass_Level", 2}, {"04_JuicerMachine_Level", 3},
                    {"08_ChocoBowl_Level", 2}},
         .shown = {"Fryer04", "Tray03", "ShakeGlass02"}, .hidden = {"Tray04", "ShakeGlass03"},
         .ints = {{"DoPro_06_L3_Shake(Clone)_Coin", 7}, {"DoPro_07_L3_ShakeFruit(Clone)_Coin", 4},
                  {"DoPro_02_L2_Choco(Clone)_Coin", 5}},
         .floats = {{"DonutTime", 3}}, .strings = {{"DonutGameTutorial_C", ""}},
         .sprites = {{"Fryer01", "fryer_gold_1"}, {"Fryer04", "fryer_gold_4"}, {"Tray01", "tray_steel_1"},
                     {"Tray03", "tray_steel_3"}}},
        {.what = "pizza level 1: ovens 1 and 2, one dispenser, no toppings", .scene = "PizzaGame", .level = 1,
         .shown = {"Oven02", "Oven03", "Pan", "Ingredient_Sauce", "Ingredient_PCheese", "SoftDrink_Cola1", "ReadyDrink01"},
         .hidden = {"Oven01", "Oven04", "Ingredient_Chicken", "Ingredient_PSausage", "Ingredient_Prowns", "Ingredient_Meat",
                    "Ingredient_Veges", "Ingredient_Olives", "Ingredient_Mushrooms", "SoftDrink_Cola2", "SoftDrink_Lemonade3",
                    "ReadyDrink02", "ReadyDrink03"},
         .ints = {{"PizPro_01_L1_Sauce(Clone)_Coin", 3}, {"PizPro_02_L1_Cheese(Clone)_Coin", 3}},
         .floats = {{"OvenTime", 7}, {"SoftDrinkTime", 7}},
         .sprites = {{"Oven02", "oven_brick_1"}, {"Oven03", "oven_brick_2"}}},
        {.what = "pizza level 39 opens the vegetables; a raised olive item keeps its level", .scene = "PizzaGame",
         .level = 39, .before = {{"07_Olives_Level", 2}},
         .shown = {"Ingredient_Chicken", "Ingredient_PSausage", "Ingredient_Prowns", "Ingredient_Meat", "Ingredient_Veges",
                   "Ingredient_Olives", "Ingredient_Mushrooms"},
         .ints = {{"07_Veges_Level", 1}, {"07_Olives_Level", 2}, {"07_Mushrooms_Level", 1},
                  {"PizPro_04_L1_ChickVeg(Clone)_Coin", 3}, {"PizPro_34_L1_SusagVegOlivMush(Clone)_Coin", 3},
                  {"PizPro_03_L1_Chicken(Clone)_Coin", 3}},
         .strings = {{"GameTutorial_Veg", "Active"}, {"GameTutorial_Meat", "Active"}, {"GameTutorial_Chick", "Active"}}},
        {.what = "pizza upgrades: sauce keeps its L1 key, dispenser level 3, ovens level 2", .scene = "PizzaGame",
         .level = 40,
         .before = {{"01_Sauce_Level", 3}, {"09_Oven_Level", 2}, {"10_Dispenser_Level", 3}, {"05_Prowns_Level", 2},
                    {"PizPro_04_L1_ChickVeg(Clone)_Coin", 42}},
         .shown = {"Oven01", "Oven03", "SoftDrinkMachine_L3", "SoftDrink_Lemonade3", "ReadyDrink01", "ReadyDrink02",
                   "ReadyDrink03"},
         .hidden = {"Oven04", "SoftDrinkMachine_L1", "SoftDrinkMachine_L2"},
         .ints = {{"PizPro_01_L1_Sauce(Clone)_Coin", 7}, {"PizPro_19_L2_Prowns(Clone)_Coin", 5},
                  {"PizPro_04_L1_ChickVeg(Clone)_Coin", 3}},
         .floats = {{"OvenTime", 5}, {"SoftDrinkTime", 3}},
         .sprites = {{"Oven01", "oven_steel_1"}, {"Oven03", "oven_steel_3"}}},
        {.what = "pizza dispenser level 2 shows the outer slots only", .scene = "PizzaGame", .level = 10,
         .before = {{"10_Dispenser_Level", 2}},
         .shown = {"SoftDrink_Cola2", "SoftDrink_Funtaa2", "ReadyDrink02", "ReadyDrink03"},
         .hidden = {"SoftDrink_Cola1", "ReadyDrink01", "SoftDrinkMachine_L3"}, .floats = {{"SoftDrinkTime", 5}}},
        {.what = "levels stored outside 0 to 3 leave the scene as built and store nothing", .scene = "BurgerGame",
         .level = 12, .before = {{"01_BurgerFryer_Level", 7}, {"05_Ketchup_Level", -1}, {"02_Glass_Level", 4}},
         .shown = {"Grill01", "Grill02", "Grill03", "Ingredient_Ketchup"},
         .ints = {{"01_BurgerFryer_Level", 7}, {"05_Ketchup_Level", -1}, {"Product_05_L1_Coke(Clone)_Coin", 0}},
         .floats = {{"KebabTime", -1}}},
    };
    return all;
}

// All cases share one world, so each iteration clears the store, writes the earlier state, sets
// the level and only then loads the scene. The checks are EXPECTs, so one wrong item does not hide
// the others.
TEST_F(FitOut, LevelStartsShowHideAndStoreByUpgradeLevel) {
    for (const FitOutCase& c : cases()) {
        SCOPED_TRACE(c.what);
        // Without this, results of earlier cases would leak into later ones. The last burger case
        // expects no cola coin and no KebabTime, but the first burger case has stored 5 and 7
        // under those keys.
        world.prefs.Replace({});
        world.log.Clear();
        for (const auto& [k, v] : c.before) world.prefs.SetInt(k, v);
        // A static that outlives the scene, so every case must set its own number, and must do so
        // before start() loads the scene that depends on it.
        game::TheLevelManager::currentLevel = c.level;
        start(c.scene, c.rapid);
        for (const auto& n : c.shown) EXPECT_TRUE(shown(n)) << n << " should show";
        for (const auto& n : c.hidden) {
            // Checked first so that a renamed or removed object is reported as missing and does
            // not pass for a hidden one.
            EXPECT_NE(named(n), nullptr) << n;
            EXPECT_FALSE(shown(n)) << n << " should be hidden";
        }
        for (const auto& [k, v] : c.ints) EXPECT_EQ(world.prefs.GetInt(k, 0), v) << k;
        // The default is -1 because 0 is a real result here: the rapid boost stores a time of 0,
        // which a default of 0 could not tell from a key that was never written.
        for (const auto& [k, v] : c.floats) EXPECT_FLOAT_EQ(world.prefs.GetFloat(k, -1), v) << k;
        for (const auto& [k, v] : c.strings) EXPECT_EQ(world.prefs.GetString(k), v) << k;
        for (const auto& [n, s] : c.sprites) EXPECT_EQ(spriteOf(n), s) << n;
    }
}

// One value lies above the range and one below it. The log line has to carry both the key and the
// bad number, so that the broken entry can be found from the log alone.
TEST_F(FitOut, OutOfRangeLevelsAreLogged) {
    world.prefs.SetInt("01_BurgerFryer_Level", 7);
    world.prefs.SetInt("04_Tomato_Level", -1);
    load("BurgerGame");
    EXPECT_TRUE(world.log.Contains("01_BurgerFryer_Level = 7"));
    EXPECT_TRUE(world.log.Contains("04_Tomato_Level = -1"));
}

TEST_F(FitOut, TheRapidBoostLastsOneLevelStart) {
    world.prefs.SetInt("05_DonutFryer_Level", 2);
    // There is no earlier level to leave in this test, so the flag can be set before the load
    // without the builder that start() uses.
    game::TheBoostActivator::isRapidActive = true;
    load("DonutGame");
    EXPECT_FLOAT_EQ(world.prefs.GetFloat("DonutTime", -1), 0);
    // The second load must overwrite the stored 0 with the time of fryer level 2, which is 5. If
    // the start kept a time it found in the store, the boost would last for good.
    game::TheBoostActivator::isRapidActive = false;
    load("DonutGame");
    EXPECT_FLOAT_EQ(world.prefs.GetFloat("DonutTime", -1), 5);
}

TEST_F(FitOut, VegetablesAtLevelThreeWriteTheirOwnKeysOnly) {
    world.prefs.SetInt("07_Veges_Level", 3);
    // Known values under the L1 and L2 keys, so that the checks at the end can see whether the
    // level 3 start touches them.
    world.prefs.SetInt("PizPro_09_L1_ChickOlivMush(Clone)_Coin", 3);
    world.prefs.SetInt("PizPro_09_L2_ChickOlivMush(Clone)_Coin", 5);
    game::TheLevelManager::currentLevel = 45;
    load("PizzaGame");
    int written = 0;
    for (int base = 0; base < 4; ++base)
        for (int code = 1; code < game::kPizzaVariants; ++code) {
            // Key names come from the same helpers the game code offers. An unwritten key reads as
            // 0 and fails against 7.
            EXPECT_EQ(world.prefs.GetInt(game::pref::ProductCoin(game::PizzaTemplateName(base, code, 3)).name, 0), 7);
            ++written;
        }
    // Four bases times seven codes, since code 0 is skipped and the loop ends before
    // kPizzaVariants. The count fails if that constant changes, so the loop cannot quietly shrink
    // to checking fewer keys.
    EXPECT_EQ(written, 28);
    EXPECT_EQ(world.prefs.GetInt("PizPro_09_L1_ChickOlivMush(Clone)_Coin", 0), 3);
    EXPECT_EQ(world.prefs.GetInt("PizPro_09_L2_ChickOlivMush(Clone)_Coin", 0), 5);
    // The same kind of key as in the loop but spelled out by hand, so a mistake in the name
    // helpers cannot cancel itself out.
    EXPECT_EQ(world.prefs.GetInt("PizPro_09_L3_ChickOlivMush(Clone)_Coin", 0), 7);
}

TEST_F(FitOut, AHintMarkedDoneIsNotStartedAgain) {
    // On a fresh save the hot-dog hint becomes "Active" at level 4. Level 6 is past that point, so
    // only the stored "Done" keeps the hint from starting.
    world.prefs.SetString("GameTutorial_HD", "Done");
    game::TheLevelManager::currentLevel = 6;
    load("BurgerGame");
    EXPECT_EQ(world.prefs.GetString("GameTutorial_HD"), "Done");
}

// Station arrays shorter than the fit-out names: a log line and no change, never a crash.
TEST_F(FitOut, ShortStationArraysAreLoggedAndLeftAlone) {
    world.prefs.SetInt("01_BurgerFryer_Level", 1);
    load("BurgerGame", [](engine::World& w) {
        auto* gc = w.FindWithTag("GameController")->GetComponent<game::TheGameController>();
        // One stove is left where the fit-out expects three, which gives the "1 of the 3" looked
        // for in the log below.
        gc->allKebabStoves.resize(1);
        gc->allColaGlass.clear();
    });
    EXPECT_TRUE(world.log.Contains("allKebabStoves holds 1 of the 3"));
    EXPECT_TRUE(world.log.Contains("allColaGlass holds 0 of the 3"));
    // Fryer level 1 normally hides Grill02. It still shows here, which proves that a short array
    // stops the whole change and not just the part that is out of reach.
    EXPECT_TRUE(shown("Grill02"));
    EXPECT_FLOAT_EQ(world.prefs.GetFloat("KebabTime", -1), 7);  // the times do not hang on the scene

    load("PizzaGame", [](engine::World& w) {
        auto* gc = w.FindWithTag("GameController")->GetComponent<game::TheGameController>();
        // The pizza scene keeps its ovens in DonutFryers, so the log names that array although the
        // objects are called Oven01 to Oven04.
        gc->DonutFryers.resize(2);
        gc->fryerSprites.resize(3);
        gc->ShakeJuice = {};
    });
    EXPECT_TRUE(world.log.Contains("DonutFryers holds 2 of the 4"));
    EXPECT_TRUE(world.log.Contains("The dispensers holds 0 of the 5"));
    // Hidden at oven level 1 in the table above, so seeing it here means the ovens were left as
    // built.
    EXPECT_TRUE(shown("Oven01"));
    EXPECT_FLOAT_EQ(world.prefs.GetFloat("SoftDrinkTime", -1), 7);
}

}  // namespace
