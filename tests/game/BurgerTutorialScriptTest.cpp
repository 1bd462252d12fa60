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
    std::map<std::string, nlohmann::json> prefs = prefsOf(r);
    EXPECT_EQ(prefs["GameTutorial"], "Done");
    EXPECT_EQ(prefs["CokeTutorial"], "Done");
    EXPECT_EQ(prefs["TutClick"], 7);
    EXPECT_EQ(prefs["UnlockLevel"], 2);
    EXPECT_EQ(object(r, "name", "TutorialPanel"), nullptr) << "the panel is still shown";
    const nlohmann::json* ui = object(r, "name", "SystemController");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ((*ui)["levelOver"], "won");
    EXPECT_GE((*ui)["currentCoins"].get<float>(), 20.0f);
    // Built after the walkthrough: the bun, patty and grill answer again.
    const nlohmann::json* plate = object(r, "name", "Plate01");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ((*plate)["heldProductID"], 1);
    EXPECT_EQ((*plate)["flags"]["isKekabFull"], true);
}

}  // namespace
