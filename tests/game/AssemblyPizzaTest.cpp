/*
 * Builds pizzas by tapping ingredient bins and checks the product ID, topping flags, coin value
 * and sprite that come out. The state sits in two objects: the pan holds the flags and the value,
 * the pizza lying on it holds the ID. The ID climbs with the order of the taps: 20 for sauce, 21
 * for cheese, then a base for the meat, then that base plus a code from 1 to 7 for the vegetable
 * mix. A tap out of that order is refused and leaves the ID as it was.
 */
#include <string>
#include <vector>

#include "tests/game/KitchenFixture.h"

namespace {

// Both accessors look their object up afresh on each call and dereference it unchecked, so a scene
// with a pan and a pizza must be open before they are used.
class PizzaToppings : public KitchenFixture {
protected:
    game::ThePanController& pan() { return *findTagged<game::ThePanController>("Pan"); }
    game::TheProductController& pizza() { return *pan().pizza()->GetComponent<game::TheProductController>(); }
    // A plain dough again, as after the pizza left the pan.
    void freshPan() {
        game::ThePanController& p = pan();
        // A flag left set would get the next tap of that bin refused, so the nine flags go back
        // together with the value and the ID.
        p.isSauceFull = p.isCheeseFull = p.isChickenFull = p.isMeatFull = p.isPrownsFull = p.isSausageFull = false;
        p.isVegetableFull = p.isOlivesFull = p.isMushroomFull = false;
        p.productValue = 0;
        pizza().productID = 0;
    }
    // The base levels are handed to open(), while the entries of more are written once the scene
    // is open, so they reach only code that reads its key after that.
    void openPizza(Ints more = {}) {
        open("PizzaGame", {{"03_Chicken_Level", 1}, {"04_PSausage_Level", 1}, {"05_Prowns_Level", 1}, {"06_Meat_Level", 1},
                           {"07_Veges_Level", 1}, {"07_Olives_Level", 1}, {"07_Mushrooms_Level", 1}});
        for (const auto& [key, value] : more) world.prefs.SetInt(key, value);
        ASSERT_NE(pan().pizza(), nullptr);
    }
};

TEST_F(PizzaToppings, APizzaTakesSauceCheeseOneMeatThenVegetables) {
    openPizza();
    tapAndWait("Ingredient_PCheese");  // no sauce yet: refused
    EXPECT_FALSE(pan().isCheeseFull);
    tapAndWait("Ingredient_Sauce");
    EXPECT_EQ(pizza().productID, 20);
    EXPECT_FALSE(pan().DisableTrash);
    EXPECT_EQ(spriteOf(pizza()), "pizza_base_red");
    step(0.5);
    tapAndWait("Ingredient_Sauce");  // twice: refused
    tapAndWait("Ingredient_PCheese");
    EXPECT_EQ(pizza().productID, 21);
    tapAndWait("Ingredient_Chicken");
    EXPECT_EQ(pizza().productID, 22);
    step(0.5);
    tapAndWait("Ingredient_Meat");  // one meat only
    EXPECT_EQ(pizza().productID, 22);
    EXPECT_FALSE(pan().isMeatFull);
    // Worked from the chicken base 22: olives have code 2 and give 24, adding vegetables makes the
    // pair code 4 and 26, and all three make code 7 and 29.
    const int ids[] = {24, 26, 29};
    const char* bins[] = {"Ingredient_Olives", "Ingredient_Veges", "Ingredient_Mushrooms"};
    for (int i = 0; i < 3; ++i) {
        tapAndWait(bins[i]);
        EXPECT_EQ(pizza().productID, ids[i]) << bins[i];
    }
    EXPECT_TRUE(pan().isMushroomFull);
    const int value = pan().productValue;
    step(0.5);
    tapAndWait("Ingredient_Olives");
    EXPECT_EQ(pizza().productID, 29);
    EXPECT_EQ(pan().productValue, value);
}

TEST_F(PizzaToppings, EveryVegetableMixOnEveryMeatHasItsPizzaID) {
    openPizza();
    // Only the ID after the last vegetable is compared; the ones before it just lead up to it. The
    // order within a mix does not count: vegetables then olives and olives then vegetables both
    // end at 4.
    struct Row {
        std::vector<const char*> vegetables;
        int code;  // ID − meat base after the last one; −1: the last is refused
    };
    const Row rows[] = {
        {{"Ingredient_Veges"}, 1},
        {{"Ingredient_Olives"}, 2},
        {{"Ingredient_Mushrooms"}, 3},
        {{"Ingredient_Veges", "Ingredient_Olives"}, 4},
        {{"Ingredient_Veges", "Ingredient_Mushrooms"}, 5},
        {{"Ingredient_Olives", "Ingredient_Veges"}, 4},
        {{"Ingredient_Olives", "Ingredient_Mushrooms"}, 6},
        {{"Ingredient_Mushrooms", "Ingredient_Veges"}, 5},
        {{"Ingredient_Mushrooms", "Ingredient_Olives"}, 6},
        {{"Ingredient_Veges", "Ingredient_Olives", "Ingredient_Mushrooms"}, 7},
        {{"Ingredient_Olives", "Ingredient_Olives"}, -1},
    };
    // The bases lie 8 apart, which leaves room for the codes 1 to 7: chicken ends at 22 + 7 = 29
    // and meat starts at 30.
    const std::pair<const char*, int> meats[] = {
        {"Ingredient_Chicken", 22}, {"Ingredient_PSausage", 46}, {"Ingredient_Prowns", 38}, {"Ingredient_Meat", 30}};
    for (const auto& [meatBin, base] : meats)
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(meatBin) + " + " + row.vegetables.back() + " (" + std::to_string(row.code) + ")");
            freshPan();
            for (const char* b : {"Ingredient_Sauce", "Ingredient_PCheese", meatBin}) ASSERT_TRUE(tap(b));
            int before = 0;
            for (const char* v : row.vegetables) {
                // Taken again ahead of each tap, so after the loop it holds the ID from just
                // before the last one. In the row with olives twice that is 24 on chicken, and the
                // refused second tap must leave 24.
                before = pizza().productID;
                // A true result means only that the tap landed; a refused topping returns true as
                // well, so the ID has to tell the two apart.
                ASSERT_TRUE(tap(v));
            }
            EXPECT_EQ(pizza().productID, row.code < 0 ? before : base + row.code);
        }
    // Vegetables need cheese and a meat.
    freshPan();
    for (const char* b : {"Ingredient_Sauce", "Ingredient_PCheese", "Ingredient_Veges"}) ASSERT_TRUE(tap(b));
    EXPECT_EQ(pizza().productID, 21);
    EXPECT_FALSE(pan().isVegetableFull);
}

// Olives and mushrooms are upgraded apart from the vegetables; each pays what its own
// level promises (3, 5, 7), whatever the vegetables' level, on a save with no coin keys yet.
TEST_F(PizzaToppings, AnOliveOrMushroomPaysByItsOwnLevel) {
    // Each pair is the vegetables' level, then the bin's own. The uneven pairs matter: at {2, 1} a
    // price taken from the wrong key would come out as 5 instead of 3.
    const std::pair<int, int> levels[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 3}};
    for (const auto& [bin, stem] : {std::pair{"Ingredient_Olives", "07_Olives_Level"},
                                    std::pair{"Ingredient_Mushrooms", "07_Mushrooms_Level"}})
        for (const auto& [veges, own] : levels) {
            SCOPED_TRACE(std::string(bin) + " at " + std::to_string(own) + ", vegetables at " + std::to_string(veges));
            world.prefs.Replace({});
            open("PizzaGame", {{"03_Chicken_Level", 1}, {"07_Veges_Level", veges}, {stem, own}});
            for (const char* b : {"Ingredient_Sauce", "Ingredient_PCheese", "Ingredient_Chicken", bin})
                ASSERT_TRUE(tap(b));
            // Sauce, cheese and chicken bring 3 each. The last topping adds 1 + 2 × its level, so
            // the total is 12 at level 1 and 16 at level 3.
            EXPECT_EQ(pan().productValue, 3 + 3 + 3 + 1 + 2 * own);
        }
}

TEST_F(PizzaToppings, AVegetableShowsTheLookOfItsMeatsLevel) {
    openPizza({{"05_Prowns_Level", 3}});
    for (const char* b : {"Ingredient_Sauce", "Ingredient_PCheese", "Ingredient_Prowns", "Ingredient_Olives"})
        ASSERT_TRUE(tap(b));
    // The level changes the picture but not the ID: prawns 38 + olives 2 = 40, while the sprite
    // takes its ending 3 from the prawns, as the olives are at level 1.
    EXPECT_EQ(pizza().productID, 40);
    EXPECT_EQ(spriteOf(pizza()), "pizza_prawn_oliv_3");
}

TEST_F(PizzaToppings, DuringTheFirstPizzaTutorialSauceAndCheeseWait) {
    open("PizzaGame", {{"03_Chicken_Level", 1}, {"P_TutClick", 1}});
    world.prefs.SetString("PizzaGameTutorial", "");
    tap("Ingredient_Sauce");
    EXPECT_FALSE(gc().tempcheck);  // no pulse either
    EXPECT_FALSE(findTagged<game::ThePanController>("Pan")->isSauceFull);
    tap("Ingredient_Chicken");
    EXPECT_TRUE(gc().tempcheck);  // answers: refused for want of cheese
    step(0.6);
    // Same scene, same bin: moving the click count from 1 to 2 is what lets the sauce through.
    world.prefs.SetInt("P_TutClick", 2);
    tap("Ingredient_Sauce");
    EXPECT_TRUE(findTagged<game::ThePanController>("Pan")->isSauceFull);
    EXPECT_EQ(world.prefs.GetString("Tutu_Active", ""), "Active");
}

}  // namespace
