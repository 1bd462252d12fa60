#include <map>
#include <string>

#include "support/RunFixture.h"

namespace {

using BurgerTutorialScript = RunFixture;

// A fresh save on burger level 1, played by the kept script through the real runner: the
// walkthrough ends done with its gate at 7, and the colas and the burger made after it win
// the level.
TEST_F(BurgerTutorialScript, AFreshSaveFinishesTheWalkthroughAndPlaysOn) {
    ASSERT_EQ(run({"--headless", "--seconds", "66", "--scene", "BurgerGame", "--level", "1", "--seed", "1", "--script",
                   keptScript("burger_tutorial.txt"), "--report", path("r.json")}),
              0);
    const nlohmann::json r = report("r.json");
    std::map<std::string, nlohmann::json> prefs;
    for (const auto& p : r["prefs"]) prefs[p["key"].get<std::string>()] = p["value"];
    EXPECT_EQ(prefs["GameTutorial"], "Done");
    EXPECT_EQ(prefs["CokeTutorial"], "Done");
    EXPECT_EQ(prefs["TutClick"], 7);
    EXPECT_EQ(prefs["UnlockLevel"], 2);
    for (const auto& o : r["objects"]) {
        if (o["name"] == "TutorialPanel") ADD_FAILURE() << "the panel is still shown";
        if (o["name"] == "SystemController") {
            EXPECT_EQ(o["levelOver"], "won");
            EXPECT_GE(o["currentCoins"].get<float>(), 20.0f);
        }
        // Built after the walkthrough: the bun, patty and grill answer again.
        if (o["name"] == "Plate01") {
            EXPECT_EQ(o["heldProductID"], 1);
            EXPECT_EQ(o["flags"]["isKekabFull"], true);
        }
    }
}

}  // namespace
