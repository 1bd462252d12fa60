// Taps on the upgrade screens' confirm panel as a player makes them: repeated quickly, or on
// the upgrade button while the panel closes. One purchase per intended confirm.
#include <map>
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/UpgradeFixture.h"

namespace {

using UpgradePanelTaps = UpgradeFixture;

struct Screen {
    const char* scene;
    const char* unlockKey;
    const char* stem;  // an item whose confirm button lies over another item's card
};
constexpr Screen kScreens[] = {{"Upgrade", "UnlockLevel", "01_BurgerFryer"},
                               {"PizzaUpgrade", "UnlockPizzaLevel", "09_Oven"}};

// Every item's stored level, to see that nothing but the one item moved.
std::map<std::string, int> itemLevels(const engine::World& w) {
    std::map<std::string, int> out;
    for (const auto& [key, value] : w.prefs.entries())
        if (key.ends_with("_Level") && key != "UnlockLevel" && key != "UnlockPizzaLevel")
            if (const int* i = std::get_if<int>(&value)) out[key] = *i;
    return out;
}

TEST_F(UpgradePanelTaps, ThreeQuickTapsOnTheUpgradeButtonBuyOneItem) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.scene);
        world.prefs.Replace({});
        world.prefs.SetInt(s.unlockKey, 60);  // every item open, so a tap that reaches a card buys
        setCoins(100000);
        loadScreen(s.scene);
        std::map<std::string, int> levels = itemLevels(world);
        ASSERT_EQ(levels[std::string(s.stem) + "_Level"], 1);

        ASSERT_TRUE(tap(s.stem));
        const engine::ScreenRect yes = world.Find("UpgradeConfirm_Yes")->GetComponent<engine::RectTransform>()->OnScreen();
        const float price = static_cast<float>(this->price(s.stem));
        for (int t = 0; t < 3; ++t) {
            engine::QueueTapAt(world, yes.x, yes.y);
            frames(3);  // a tap every 0.1 s
        }
        step(1);
        levels[std::string(s.stem) + "_Level"] = 2;
        EXPECT_EQ(itemLevels(world), levels);
        EXPECT_EQ(coins(), 100000 - price);
        EXPECT_FALSE(shown("confirmPanel"));
        EXPECT_FALSE(shown("lockPanel"));
        EXPECT_FALSE(shown("fullPanel"));

        // Once the moment has passed, the next item takes its tap as ever.
        upgrade(s.stem);
        EXPECT_EQ(level(s.stem), 3);
    }
}

TEST_F(UpgradePanelTaps, TheUpgradeButtonBuysNothingWhileCancelClosesThePanel) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.scene);
        world.prefs.Replace({});
        world.prefs.SetInt(s.unlockKey, 60);
        setCoins(100000);
        loadScreen(s.scene);
        const std::map<std::string, int> levels = itemLevels(world);

        ASSERT_TRUE(tap(s.stem));
        ASSERT_TRUE(tap("Confirm_NO"));
        for (int t = 0; t < 3; ++t) {  // within its 0.25 s close
            frames(1);
            ASSERT_TRUE(tap("UpgradeConfirm_Yes")) << "still shown while it closes";
        }
        step(1);
        EXPECT_EQ(itemLevels(world), levels);
        EXPECT_EQ(coins(), 100000);
        EXPECT_FALSE(shown("confirmPanel"));
    }
}

}  // namespace
