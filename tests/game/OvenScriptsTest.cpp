// The pizza shop's scripted runs through the real headless runner: a pizza built, baked and
// served to the customer who ordered it, and one left to burn on a nothing-burnt level.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunFixture.h"

namespace {

using OvenScripts = RunFixture;

// The prefs mark the pizza tutorial as done, so that the kept script plays an ordinary level.
// Everything is checked on the report written when the 17 seconds are over.
TEST_F(OvenScripts, BuildsBakesAndServesAPizza) {
    ASSERT_EQ(run({"--headless", "--seconds", "17", "--scene", "PizzaGame", "--level", "1", "--seed", "1", "--pref",
                   "PizzaGameTutorial=string:Done", "--pref", "P_TutClicki=int:2", "--script",
                   keptScript("pizza_serve.txt"), "--report", path("r.json")}),
              0);
    const nlohmann::json r = report("r.json");
    const nlohmann::json* customer = object(r, "customerName", "Pizza_Customer_L06");
    ASSERT_NE(customer, nullptr);
    EXPECT_TRUE((*customer)["isCustomerGetProduct"].get<bool>());
    EXPECT_TRUE((*customer)["openOrder"].empty());
    const nlohmann::json* oven = object(r, "name", "Oven02");
    ASSERT_NE(oven, nullptr);
    // Serving must release the oven: no product held and no longer full, or it could not take the
    // next pizza.
    EXPECT_EQ((*oven)["heldProductID"], 0);
    EXPECT_FALSE((*oven)["flags"]["isStoveFull"].get<bool>());
    const nlohmann::json* ui = withField(r, "currentCoins");
    ASSERT_NE(ui, nullptr);
    EXPECT_GT((*ui)["currentCoins"].get<int>(), 0) << "the sauce and cheese coins are scored";
    // An empty value means the level is still undecided when the run stops.
    EXPECT_EQ((*ui)["levelOver"], "");
}

TEST_F(OvenScripts, ABurntPizzaLosesANothingBurntLevel) {
    // With 7 s to bake and 5 s more to burn, as in the oven tests, the pizza has to be in the oven
    // within about 4 s for the burn to fall inside these 16.
    ASSERT_EQ(run({"--headless", "--seconds", "16", "--scene", "PizzaGame", "--level", "10", "--seed", "1", "--pref",
                   "PizzaGameTutorial=string:Done", "--pref", "P_TutClicki=int:2", "--script",
                   keptScript("pizza_burn.txt"), "--report", path("r.json")}),
              0);
    const nlohmann::json r = report("r.json");
    // Confirms that level 10 really carries the nothing-burnt goal, without which the loss below
    // would prove little.
    EXPECT_EQ(r["levelRecord"]["_subGoals_ID"], 3);
    const nlohmann::json* oven = object(r, "name", "Oven02");
    ASSERT_NE(oven, nullptr);
    EXPECT_TRUE((*oven)["flags"]["isOverburned"].get<bool>());
    EXPECT_EQ((*oven)["sprite"], "oven_brick_1_burnt");
    const nlohmann::json* ui = withField(r, "levelOver");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ((*ui)["levelOver"], "lost");
    // Losing also stops game time.
    EXPECT_EQ(r["timeScale"], 0);
}

}  // namespace
