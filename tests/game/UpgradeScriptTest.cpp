#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunFixture.h"

// The upgrade screens played headless by the runner from one save, as a player would: buy the
// grill's upgrade, then play a burger level with it.
namespace {

class UpgradeScript : public RunFixture {
protected:
    using Prefs = std::map<std::string, nlohmann::json>;
    nlohmann::json screen(std::vector<std::string> more) {
        std::vector<std::string> args{"--headless", "--seconds", "1.5", "--scene", "Upgrade", "--report", path("r.json")};
        args.insert(args.end(), more.begin(), more.end());
        EXPECT_EQ(run(args), 0);
        return report("r.json");
    }
    // Burger level 1 with one patty put on the grill at 1 s: whether it is cooked at 6.5 s.
    bool pattyCookedBy6s5() {
        EXPECT_EQ(run({"--headless", "--seconds", "6.5", "--scene", "BurgerGame", "--level", "1", "--seed", "1", "--pref",
                       "GameTutorial=string:Done", "--script", keptScript("grill_patty.txt"), "--report", path("g.json")}),
                  0);
        const nlohmann::json r = report("g.json");
        const nlohmann::json* grill = object(r, "name", "Grill01");
        return grill && (*grill)["flags"]["isProcessed"] == true;
    }
};

TEST_F(UpgradeScript, TheGrillsUpgradeIsBoughtAndCooksFaster) {
    // A fresh save: every item of the first burger level is open at level 1.
    nlohmann::json r = screen({});
    Prefs p = prefsOf(r);
    for (const char* stem : {"01_BurgerFryer", "02_Kebab", "03_BurgerBun", "04_BurgerPlate", "01_ColaMachine", "02_Glass"}) {
        SCOPED_TRACE(stem);
        EXPECT_EQ(p[std::string(stem) + "_Level"], 1);
        EXPECT_EQ(p[std::string(stem) + "_Locked"], "No");
    }
    EXPECT_EQ(p["01_HotDogFryer_Locked"], "Yes");
    EXPECT_FALSE(pattyCookedBy6s5());  // 7 s at level 1

    // One coin short: the panel shows what is missing and nothing changes.
    r = screen({"--pref", "TotalCoins=float:299", "--script", keptScript("upgrade_grill_look.txt")});
    p = prefsOf(r);
    ASSERT_NE(object(r, "name", "confirmPanel"), nullptr);
    EXPECT_EQ(object(r, "name", "UpgradeConfirm_Yes"), nullptr);
    ASSERT_NE(object(r, "name", "needCoinText"), nullptr);
    EXPECT_EQ((*object(r, "name", "needCoinText"))["text"], "Need 1 More Coins");
    EXPECT_EQ(p["01_BurgerFryer_Level"], 1);
    EXPECT_EQ(p["TotalCoins"], 299);

    // Exactly the price: level 2, the next price stored and nothing left.
    r = screen({"--pref", "TotalCoins=float:300", "--script", keptScript("upgrade_grill.txt")});
    p = prefsOf(r);
    EXPECT_EQ(p["01_BurgerFryer_Level"], 2);
    EXPECT_EQ(p["01_BurgerFryer_Price"], 450);
    EXPECT_EQ(p["TotalCoins"], 0);
    EXPECT_EQ(object(r, "name", "confirmPanel"), nullptr);

    // The next burger level grills in 5 s on two grills.
    EXPECT_TRUE(pattyCookedBy6s5());
    const nlohmann::json g = report("g.json");
    EXPECT_EQ(prefsOf(g)["KebabTime"], 5);
    EXPECT_NE(object(g, "name", "Grill02"), nullptr);
}

// A save whose coin total is no number (or infinite) plays as 0 coins: the grill's upgrade is
// not given away, the counter shows 0, and the damaged entry is told once.
TEST_F(UpgradeScript, ACoinTotalThatIsNoNumberBuysNothing) {
    for (const char* coins : {"nan", "inf"}) {
        SCOPED_TRACE(coins);
        std::filesystem::remove_all(dir_ / "save");
        std::filesystem::create_directories(dir_ / "save");
        file("save/prefs.txt", std::string("restaurant-prefs 1\nfloat \"TotalCoins\" ") + coins + "\nend\n");
        testing::internal::CaptureStderr();
        const nlohmann::json r = screen({"--script", keptScript("upgrade_grill_look.txt")});
        const std::string err = testing::internal::GetCapturedStderr();
        const Prefs p = prefsOf(r);
        EXPECT_EQ(p.at("01_BurgerFryer_Level"), 1);
        EXPECT_FALSE(p.contains("TotalCoins") && p.at("TotalCoins") != 0) << p.at("TotalCoins");
        ASSERT_NE(object(r, "name", "coinScore"), nullptr);
        EXPECT_EQ((*object(r, "name", "coinScore"))["text"], "0");
        // The grill's panel asks for its price in place of the upgrade button.
        EXPECT_EQ(object(r, "name", "UpgradeConfirm_Yes"), nullptr);
        ASSERT_NE(object(r, "name", "needCoinText"), nullptr);
        EXPECT_EQ((*object(r, "name", "needCoinText"))["text"], "Need 300 More Coins");
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("\"TotalCoins\" is not a finite number"), std::string::npos) << err;
    }
}

// Each map's upgrade button opens its restaurant's screen; the screen's back button returns.
TEST_F(UpgradeScript, EachMapLeadsToItsUpgradeScreenAndBack) {
    const struct {
        const char* map;
        const char* screen;
        const char* script;
    } cases[] = {{"Level", "Upgrade", "upgrade_round_trip_burger.txt"},
                 {"LevelDonut", "DonutUpgrade", "upgrade_round_trip_donut.txt"},
                 {"PizzaLevel", "PizzaUpgrade", "upgrade_round_trip_pizza.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        std::filesystem::remove_all(dir_ / "save");
        for (const auto& [seconds, scene] : {std::pair{"2.5", c.screen}, std::pair{"6", c.map}}) {
            ASSERT_EQ(run({"--headless", "--seconds", seconds, "--scene", c.map, "--script", keptScript(c.script),
                           "--report", path("m.json")}),
                      0);
            EXPECT_EQ(report("m.json")["scene"], scene) << "after " << seconds << " s";
        }
    }
}

}  // namespace
