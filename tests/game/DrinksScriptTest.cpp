#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RunFixture.h"

namespace {

// The scripts that serve each restaurant's drink, kept beside the tests.
class DrinkScripts : public RunFixture {};

TEST_F(DrinkScripts, EachRestaurantServesItsDrinkToTheSeededCustomerWhoOrderedIt) {
    struct Case {
        const char* scene;
        const char* level;
        const char* seed;
        std::vector<std::string> prefs;
        const char* file;
        const char* seconds;  // long enough for the drink to land, short enough that its customer is still there
        float coins;
    };
    const Case cases[] = {
        {"BurgerGame", "2", "3", {"GameTutorial=string:Done"}, "drink_cola.txt", "9.5", 5},
        {"DonutGame", "45", "6", {"DonutGameTutorial=string:Done", "DonutGameTutorial_Shake=string:Done", "DonutGameTutorial_C=string:Done",
          "DonutGameTutorial_CC=string:Done", "DonutGameTutorial_S=string:Done", "DonutGameTutorial_SR=string:Done",
          "D_TutClick=int:2"}, "drink_shake.txt", "10.6", 7},
        {"PizzaGame", "2", "4", {"PizzaGameTutorial=string:Done"}, "drink_softdrink.txt", "10.5", 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.scene);
        std::filesystem::remove_all(dir_ / "save");  // each restaurant from a fresh save
        std::vector<std::string> args = {"--headless", "--seconds", k.seconds, "--scene", k.scene, "--level", k.level,
                                          "--seed", k.seed, "--script", keptScript(k.file), "--report", path("r.json")};
        for (const std::string& p : k.prefs) args.insert(args.end(), {"--pref", p});
        ASSERT_EQ(run(args), 0);
        const nlohmann::json r = report("r.json");
        const nlohmann::json* ui = object(r, "name", "SystemController");
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ((*ui)["currentCoins"].get<float>(), k.coins);
        // A one-drink order: the customer took the drink and leaves happy.
        EXPECT_EQ(count(r, "leavingMood", "happy"), 1);
    }
}

}  // namespace
