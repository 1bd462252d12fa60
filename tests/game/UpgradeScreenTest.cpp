/*
 * Runs the upgrade screens on a headless world and checks what their items store, show and charge.
 * Most tests follow one path: write the store, load the screen so that its items set themselves up
 * from it, tap an item to open the confirm, lock or full panel, then read the store, labels and
 * panels back. The order matters, since an item's level, lock and price keys are settled as the
 * screen starts. The store outlives a screen load, so a case that needs a clean start empties it
 * first.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/UpgradeFixture.h"
#include "game/scenes/Scenes.h"

namespace {

using UpgradeScreen = UpgradeFixture;

// One screen start: what the store holds before, and the item's keys and look after.
struct SetUpCase {
    // Names the case in the trace when an expectation fails.
    const char* what;
    const char* scene;
    const char* stem;
    std::map<std::string, int> ints = {};  // stored before the screen starts
    std::string lockBefore = {};           // "" for none
    // From here down the fields are expectations, read once the screen has started.
    int level;
    std::string locked;
    int price;            // -1: never stored
    std::string picture;  // "<none>" while hidden
    // The price tag and the maximum mark are alternatives: the tag also stays up on a locked item
    // and gives way only at level 3.
    bool lockShown, tagShown, maxShown;
};

TEST_F(UpgradeScreen, EachItemSetsItselfUpFromTheStore) {
    // The ketchup rows bracket its unlock level of 11: with the key at 10 a stored level 2 drops
    // to 0 and the lock returns, at 11 level 0 becomes 1, and at 12 a stored level 2 survives.
    // Prices follow the level reached, 350 at level 1 and 525 at level 2, and a locked item stores
    // none.
    const SetUpCase cases[] = {
        {.what = "new player, base item", .scene = "Upgrade", .stem = "01_BurgerFryer", .level = 1, .locked = "No",
         .price = 300, .picture = "upgrade_grill_1", .lockShown = false, .tagShown = true, .maxShown = false},
        {.what = "new player, add-on item", .scene = "Upgrade", .stem = "05_Ketchup", .level = 0, .locked = "Yes",
         .price = -1, .picture = "<none>", .lockShown = true, .tagShown = true, .maxShown = false},
        {.what = "unlock key below the item's level: locked again", .scene = "Upgrade", .stem = "05_Ketchup",
         .ints = {{"UnlockLevel", 10}, {"05_Ketchup_Level", 2}}, .lockBefore = "No", .level = 0, .locked = "Yes",
         .price = -1, .picture = "<none>", .lockShown = true, .tagShown = true, .maxShown = false},
        {.what = "unlock key at the item's level: first unlock", .scene = "Upgrade", .stem = "05_Ketchup",
         .ints = {{"UnlockLevel", 11}}, .lockBefore = "Yes", .level = 1, .locked = "No", .price = 350,
         .picture = "upgrade_ketchup_1", .lockShown = false, .tagShown = true, .maxShown = false},
        {.what = "unlock key above, level 2 kept", .scene = "Upgrade", .stem = "05_Ketchup",
         .ints = {{"UnlockLevel", 12}, {"05_Ketchup_Level", 2}}, .lockBefore = "No", .level = 2, .locked = "No",
         .price = 525, .picture = "upgrade_ketchup_2", .lockShown = false, .tagShown = true, .maxShown = false},
        {.what = "level 1 stored while marked locked", .scene = "Upgrade", .stem = "02_Kebab",
         .ints = {{"02_Kebab_Level", 1}}, .lockBefore = "Yes", .level = 1, .locked = "No", .price = 200,
         .picture = "upgrade_patty_1", .lockShown = false, .tagShown = true, .maxShown = false},
        {.what = "level 3: the maximum mark, the price kept", .scene = "Upgrade", .stem = "02_Kebab",
         .ints = {{"02_Kebab_Level", 3}, {"02_Kebab_Price", 300}}, .lockBefore = "No", .level = 3, .locked = "No",
         .price = 300, .picture = "upgrade_patty_3", .lockShown = false, .tagShown = false, .maxShown = true},
        {.what = "a stored value outside 0 to 3 is left alone", .scene = "Upgrade", .stem = "02_Kebab",
         .ints = {{"02_Kebab_Level", 7}}, .level = 7, .locked = "", .price = -1, .picture = "upgrade_patty_1",
         .lockShown = false, .tagShown = true, .maxShown = false},
        // Each restaurant counts its own unlock key.
        {.what = "donut add-on against the donut key", .scene = "DonutUpgrade", .stem = "08_ChocoBowl",
         .ints = {{"UnlockLevel", 30}, {"UnlockDonutLevel", 3}}, .level = 0, .locked = "Yes", .price = -1,
         .picture = "<none>", .lockShown = true, .tagShown = true, .maxShown = false},
        {.what = "donut add-on opened", .scene = "DonutUpgrade", .stem = "08_ChocoBowl",
         .ints = {{"UnlockDonutLevel", 4}}, .level = 1, .locked = "No", .price = 300,
         .picture = "upgrade_choco_bowl_1", .lockShown = false, .tagShown = true, .maxShown = false},
        {.what = "pizza base item", .scene = "PizzaUpgrade", .stem = "09_Oven", .level = 1, .locked = "No",
         .price = 500, .picture = "upgrade_oven_1", .lockShown = false, .tagShown = true, .maxShown = false},
        {.what = "pizza add-on below its level", .scene = "PizzaUpgrade", .stem = "03_Chicken",
         .ints = {{"UnlockPizzaLevel", 5}}, .level = 0, .locked = "Yes", .price = -1, .picture = "<none>",
         .lockShown = true, .tagShown = true, .maxShown = false},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Keys left by the case before would pass for this player's progress, so each case starts
        // from an empty store.
        world.prefs.Replace({});
        for (const auto& [key, value] : c.ints) world.prefs.SetInt(key, value);
        // The key is written only when the case names a value, which keeps a missing lock key
        // distinct from a stored one.
        if (!c.lockBefore.empty()) world.prefs.SetString(std::string(c.stem) + "_Locked", c.lockBefore);
        loadScreen(c.scene);
        const std::string stem = c.stem;
        EXPECT_EQ(level(stem), c.level);
        EXPECT_EQ(lockState(stem), c.locked.empty() ? "<none>" : c.locked);
        EXPECT_EQ(price(stem), c.price);
        EXPECT_EQ(sprite(stem + "_Picture"), c.picture);
        EXPECT_EQ(shown(stem + "_LockedProduct"), c.lockShown);
        EXPECT_EQ(shown(stem + "_PriceTag"), c.tagShown);
        EXPECT_EQ(shown(stem + "_MaxLevel"), c.maxShown);
        // A locked item shows its tag with no price stored, and a full item hides the tag, so the
        // label is compared only where both exist.
        if (c.price >= 0 && c.tagShown) {
            EXPECT_EQ(text(stem + "_Price"), std::to_string(c.price));
        }
    }
}

// The level-3 price of a base price of 75 in each restaurant, stored at level 2 and charged.
TEST_F(UpgradeScreen, PricesFollowTheRestaurant) {
    // The factors on the base price are 1.5, 2.5 and 3, with the fraction dropped: 75 gives 112
    // from 112.5, 187 from 187.5, and 225.
    const struct {
        const char* scene;
        const char* stem;
        int levelThree;
    } cases[] = {{"Upgrade", "03_BurgerBun", 112}, {"DonutUpgrade", "06_Donut", 187}, {"PizzaUpgrade", "01_Sauce", 225}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        world.prefs.Replace({});
        // Exactly the cost of both upgrades, so for the burger row 187 coins fall to 112 and then
        // to 0, and an overcharge at either step shows up.
        setCoins(75 + static_cast<float>(c.levelThree));
        // The base price is changed before the items set themselves up; changed after the load, it
        // would come too late for the price key written at the start.
        loadScreen(c.scene, [&](engine::World& w) { itemIn(w, c.stem).productPrice = 75; });
        EXPECT_EQ(price(c.stem), 75);
        // This purchase charges the base price of 75 and stores the price of the next level in its
        // place.
        upgrade(c.stem);
        EXPECT_EQ(level(c.stem), 2);
        EXPECT_EQ(price(c.stem), c.levelThree);
        EXPECT_EQ(text(std::string(c.stem) + "_Price"), std::to_string(c.levelThree));
        EXPECT_EQ(coins(), static_cast<float>(c.levelThree));
        EXPECT_EQ(text("coinScore"), std::to_string(c.levelThree));
        EXPECT_FALSE(shown("confirmPanel"));
        // The second purchase has to charge the stored level-3 price, not the base price again.
        upgrade(c.stem);
        EXPECT_EQ(level(c.stem), 3);
        EXPECT_EQ(price(c.stem), c.levelThree);  // the price key keeps the last price
        EXPECT_EQ(coins(), 0);
        EXPECT_TRUE(shown(std::string(c.stem) + "_MaxLevel"));
        EXPECT_FALSE(shown(std::string(c.stem) + "_PriceTag"));
    }
}

// The fryer costs 300 at level 1, so 300 coins are enough and 299 are one short. The 299.5 row
// shows that coins can be fractional: the shortfall reads 0.5, neither rounded nor padded with
// zeros.
TEST_F(UpgradeScreen, TheConfirmPanelOffersTheUpgradeOnlyWhenTheCoinsCoverThePrice) {
    const struct {
        float coins;
        bool offered;
        const char* shortfall;
    } cases[] = {{300, true, ""}, {299, false, "Need 1 More Coins"}, {150, false, "Need 150 More Coins"},
                 {299.5f, false, "Need 0.5 More Coins"}, {1000, true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        world.prefs.Replace({});
        setCoins(c.coins);
        loadScreen("Upgrade");
        ASSERT_TRUE(tap("01_BurgerFryer"));
        EXPECT_TRUE(shown("confirmPanel"));
        EXPECT_EQ(shown("UpgradeConfirm_Yes"), c.offered);
        EXPECT_EQ(shown("needCoin"), !c.offered);
        if (!c.offered) {
            EXPECT_EQ(text("needCoinText"), c.shortfall);
            // A hidden button takes no tap, so the helper returns false and the level and coins
            // must stay as they were.
            EXPECT_FALSE(tap("UpgradeConfirm_Yes"));
            EXPECT_EQ(level("01_BurgerFryer"), 1);
            EXPECT_EQ(coins(), c.coins);
        }
    }
    // Exactly enough: the upgrade leaves nothing.
    world.prefs.Replace({});
    // The boundary case, bought this time: 300 coins less a price of 300 leaves 0, and the next
    // price is 300 times 1.5, which is 450.
    setCoins(300);
    loadScreen("Upgrade");
    upgrade("01_BurgerFryer");
    EXPECT_EQ(level("01_BurgerFryer"), 2);
    EXPECT_EQ(price("01_BurgerFryer"), 450);
    EXPECT_EQ(coins(), 0);
}

// The panel may have been opened with more coins than there are when the button is pressed.
TEST_F(UpgradeScreen, ConfirmingChecksTheChargeAgain) {
    setCoins(300);
    loadScreen("Upgrade");
    ASSERT_TRUE(tap("01_BurgerFryer"));
    ASSERT_TRUE(shown("UpgradeConfirm_Yes"));
    // The coins drop behind the open panel, whose upgrade button was offered for the earlier 300.
    // The press must compare the price with what is held now, or the balance would go to minus
    // 200.
    setCoins(100);
    ASSERT_TRUE(tap("UpgradeConfirm_Yes"));
    EXPECT_EQ(level("01_BurgerFryer"), 1);
    EXPECT_EQ(price("01_BurgerFryer"), 300);
    EXPECT_EQ(coins(), 100);
    // The panel now shows what is missing instead of the button.
    EXPECT_TRUE(shown("confirmPanel"));
    EXPECT_FALSE(shown("UpgradeConfirm_Yes"));
    EXPECT_EQ(text("needCoinText"), "Need 200 More Coins");
    EXPECT_TRUE(logged("UpgradeConfirm_Yes: 01_BurgerFryer costs 300, 100 coins held; nothing upgraded"));
}

// The rows by item type and the stats before and after, at levels 1 and 2.
TEST_F(UpgradeScreen, TheConfirmPanelShowsTheStatsTheItemImproves) {
    // Each pair holds the value before and after the upgrade. One level takes 2 off the time and
    // adds 2 to the coins and 1 to the dishes, so the fryer's time goes from 7 to 5 and then to 3.
    // Rows that do not apply to the item are filled as well, which is why a hidden time can read 0
    // and then -2.
    const struct {
        const char* stem;
        const char* type;  // nullptr: the scene's
        int storedLevel;
        bool coinRow, timeRow, dishRow;
        const char* coin[2];
        const char* time[2];
        const char* dish[2];
    } cases[] = {
        {"01_BurgerFryer", nullptr, 1, false, true, true, {"0", "2"}, {"7", "5"}, {"1", "2"}},
        {"01_BurgerFryer", nullptr, 2, false, true, true, {"2", "4"}, {"5", "3"}, {"2", "3"}},
        {"02_Kebab", nullptr, 1, true, false, false, {"5", "7"}, {"0", "-2"}, {"0", "1"}},
        {"02_Kebab", nullptr, 2, true, false, false, {"7", "9"}, {"-2", "-4"}, {"1", "2"}},
        {"04_BurgerPlate", nullptr, 2, false, false, true, {"2", "4"}, {"-2", "-4"}, {"2", "3"}},
        {"01_ColaMachine", "TnC", 1, true, true, false, {"0", "2"}, {"7", "5"}, {"1", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stem) + " at " + std::to_string(c.storedLevel));
        world.prefs.Replace({});
        world.prefs.SetInt(std::string(c.stem) + "_Level", c.storedLevel);
        loadScreen("Upgrade", [&](engine::World& w) {
            // The type decides which rows are shown, so it is replaced in the scene data before
            // the screen starts. With "TnC" the cola machine shows coins and time but no dishes.
            if (c.type) itemIn(w, c.stem).productType = c.type;
        });
        ASSERT_TRUE(tap(c.stem));
        EXPECT_EQ(text("productName_Txt"), itemIn(world, c.stem).productName);
        EXPECT_EQ(shown("coinObject"), c.coinRow);
        EXPECT_EQ(shown("timeObject"), c.timeRow);
        EXPECT_EQ(shown("dishObject"), c.dishRow);
        // These labels are read even when their row is hidden, since the ordinary text check would
        // not cover the unused stats.
        EXPECT_EQ(anyText("coinBefore_Txt"), c.coin[0]);
        EXPECT_EQ(anyText("coinAfter_Txt"), c.coin[1]);
        EXPECT_EQ(anyText("timeBefore_Txt"), c.time[0]);
        EXPECT_EQ(anyText("timeAfter_Txt"), c.time[1]);
        EXPECT_EQ(anyText("dishBefore_Txt"), c.dish[0]);
        EXPECT_EQ(anyText("dishAfter_Txt"), c.dish[1]);
    }
}

TEST_F(UpgradeScreen, LockedAndFullItemsOpenTheirPanelsAndOfferNoUpgrade) {
    // One below the ketchup's unlock level of 11. The caption therefore names level 10 as the one
    // to complete.
    world.prefs.SetInt("UnlockLevel", 10);
    world.prefs.SetInt("01_BurgerFryer_Level", 3);
    world.prefs.SetInt("04_BurgerPlate_Level", 3);
    world.prefs.SetInt("02_Kebab_Level", 3);
    setCoins(5000);
    loadScreen("Upgrade");

    ASSERT_TRUE(tap("05_Ketchup"));
    EXPECT_TRUE(shown("lockPanel"));
    EXPECT_FALSE(shown("confirmPanel"));
    EXPECT_EQ(text("lockCaption"), "Complete Level 10 to unlock the Hidden Item");
    ASSERT_TRUE(tap("LockPanel_OK"));
    // Long enough for the closing animation to end and hide the panel; the next item is tapped
    // only after that.
    step(0.3);
    EXPECT_FALSE(shown("lockPanel"));

    // A full item has nothing after it, so its panel shows a single value per row. These match the
    // end of the confirm panel's steps: time 7, 5, 3 for the fryer, dishes up to 3 for the plate,
    // and coins 5, 7, 9 for the kebab.
    const struct {
        const char* stem;
        bool coinRow, timeRow, dishRow;
        const char* row;  // the row's object holding the level-3 value
        const char* value;
    } full[] = {{"01_BurgerFryer", false, true, true, "f_TimeTxt", "3"},
                {"04_BurgerPlate", false, false, true, "f_DishTxt", "3"},
                {"02_Kebab", true, false, false, "f_CoinTxt", "9"}};
    for (const auto& f : full) {
        SCOPED_TRACE(f.stem);
        ASSERT_TRUE(tap(f.stem));
        EXPECT_TRUE(shown("fullPanel"));
        EXPECT_FALSE(shown("confirmPanel"));
        EXPECT_EQ(text("productNameFullPanel_Txt"), itemIn(world, f.stem).productName);
        EXPECT_EQ(shown("f_CoinObject"), f.coinRow);
        EXPECT_EQ(shown("f_TimeObject"), f.timeRow);
        EXPECT_EQ(shown("f_DishObject"), f.dishRow);
        EXPECT_EQ(text(f.row), f.value);
        ASSERT_TRUE(tap("FullPanel_Cancel"));
        step(0.3);
        EXPECT_FALSE(shown("fullPanel"));
    }
    // Only one of the tapped items is read back, but the coins cover them all: a purchase on any
    // of them would have lowered the 5000.
    EXPECT_EQ(level("01_BurgerFryer"), 3);
    EXPECT_EQ(coins(), 5000);
}

// Four ovens at level 3: the full panel counts the dishes from the item's own stats.
TEST_F(UpgradeScreen, TheFullPanelCountsFromTheItemsOwnStats) {
    world.prefs.SetInt("09_Oven_Level", 3);
    loadScreen("PizzaUpgrade");
    ASSERT_TRUE(tap("09_Oven"));
    EXPECT_EQ(text("f_TimeTxt"), "3");
    // The burger plate shows 3 at this same level, so a dish count taken from the level alone
    // would fail here.
    EXPECT_EQ(text("f_DishTxt"), "4");
}

// Closing a panel plays its closing state; the state's end event hides it through GUIPanelsAnim.
TEST_F(UpgradeScreen, TheConfirmPanelClosesByItsAnimation) {
    loadScreen("Upgrade");
    ASSERT_TRUE(tap("02_Kebab"));
    auto* anim = find<engine::Animator>("confirmPanel");
    ASSERT_NE(anim, nullptr);
    ASSERT_TRUE(tap("Confirm_NO"));
    EXPECT_EQ(anim->currentState(), "UpgradePanel_OUT");
    // The tap only starts the closing state. The panel stays on screen until that state ends, so
    // it cannot be expected to vanish at once.
    EXPECT_TRUE(shown("confirmPanel"));
    // Frozen clocks do not hold it: interface animations run on unscaled time.
    world.time.timeScale = 0;
    step(0.3);
    EXPECT_FALSE(shown("confirmPanel"));
    const auto& played = find<engine::AudioSource>("UpgradeManager")->played();
    // The whole list is compared, so a sound played twice or an extra button click would fail as
    // well.
    EXPECT_EQ(std::vector<std::string>(played.begin(), played.end()), (std::vector<std::string>{"panel1_in", "panel1_out"}));
}

TEST_F(UpgradeScreen, UpgradingPlaysItsSoundAndEffectAndTheScreenMutesBySetting) {
    setCoins(1000);
    loadScreen("Upgrade");
    upgrade("02_Kebab");
    auto* audio = find<engine::AudioSource>("UpgradeManager");
    EXPECT_FALSE(audio->mute);
    EXPECT_EQ(audio->played().back(), "upgraded");
    // The effect follows the level reached: the first purchase leads to level 2 and creates
    // UpgradeEffect2, the second to level 3 and UpgradeEffect3. The 1000 coins cover both, 200 and
    // then 300.
    engine::GameObject* effect = world.Find("UpgradeEffect2(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->GetComponentInChildren<engine::ParticleSystem>()->isPlaying());
    upgrade("02_Kebab");
    EXPECT_NE(world.Find("UpgradeEffect3(Clone)"), nullptr);

    world.prefs.SetInt("SoundSetting", 1);
    // The setting is stored first and the screen loaded again, because the mute is checked as the
    // state a screen starts in.
    loadScreen("Upgrade");
    EXPECT_TRUE(find<engine::AudioSource>("UpgradeManager")->mute);
}

// The charging upgrade is the only one: no button anywhere upgrades for free.
TEST_F(UpgradeScreen, OnlyTheChargingUpgradeIsOffered) {
    for (const char* scene : {"Upgrade", "DonutUpgrade", "PizzaUpgrade"}) {
        SCOPED_TRACE(scene);
        world.prefs.Replace({});
        setCoins(10000);
        loadScreen(scene);
        std::vector<std::string> methods;
        // Goes through every object in the world, including those in panels that are still hidden,
        // so a free upgrade could not sit unnoticed behind a closed panel.
        for (const engine::GameObject* o : world.objects())
            if (const auto* b = o->GetComponent<engine::Button>()) methods.push_back(b->method);
        EXPECT_EQ(std::count(methods.begin(), methods.end(), "Confirm_YES"), 0);
        EXPECT_EQ(std::count(methods.begin(), methods.end(), "UpgradeConfirm_Yes"), 1);
        engine::GameObject* first = &world.FindObjectOfType<game::TheProductUpgrader>()->gameObject();
        ASSERT_TRUE(tap(first->name));
        // Calling the method by name with the item's panel open must find nothing to run, even
        // without a button that leads to it.
        EXPECT_FALSE(world.CallMethod(*first, "Confirm_YES"));
        EXPECT_EQ(level(first->name), 1);
        EXPECT_EQ(coins(), 10000);
    }
}

// The back button and the back key lead to the restaurant's map.
TEST_F(UpgradeScreen, BackLeadsToTheRestaurantsMap) {
    const struct {
        const char* scene;
        const char* map;
    } cases[] = {{"Upgrade", "Level"}, {"DonutUpgrade", "LevelDonut"}, {"PizzaUpgrade", "PizzaLevel"}};
    // Each map is a scene with a single object, enough for the load to succeed and the active
    // scene name to change. With no map registered the screen would stay where it is.
    for (const auto& c : cases) world.RegisterScene(c.map, 6, [](engine::World& w) { w.CreateObject("MapStandIn"); });
    for (const bool byKey : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.scene) + (byKey ? " by the back key" : " by the button"));
            loadScreen(c.scene);
            if (byKey) {
                // The key press is put straight into the input state, and one frame lets the
                // screen react to it.
                world.input.backDown = true;
                frames(1);
            } else {
                ASSERT_TRUE(tap("BackButton"));
            }
            // The bar fills while the map loads in the background.
            ASSERT_TRUE(shown("loadingBar"));
            const auto* bar = find<engine::Image>("loadingBar");
            float fill = 0;
            // The fill is read before each frame because the bar goes with its screen once the map
            // takes over, and the loop ends at that switch. Thirty frames bound the wait if the
            // load never finishes.
            for (int i = 0; i < 30 && world.activeSceneName() == c.scene; ++i) {
                fill = bar->fillAmount;
                frames(1);
            }
            EXPECT_GT(fill, 0.1f);
            EXPECT_EQ(world.activeSceneName(), c.map);
        }
}

// Before the maps exist, the back button's load is a clear log line and the screen stays usable.
TEST_F(UpgradeScreen, AMissingMapLeavesTheScreenUsable) {
    loadScreen("Upgrade");
    ASSERT_TRUE(tap("BackButton"));
    // The click is played even though the load then fails.
    EXPECT_EQ(find<engine::AudioSource>("UpgradeManager")->played().back(), "button");
    frames(2);
    EXPECT_EQ(world.activeSceneName(), "Upgrade");
    // A loading panel left open would cover the items, so it has to be gone before the tap below
    // can work.
    EXPECT_FALSE(shown("LoadingPanel"));
    ASSERT_TRUE(tap("02_Kebab"));
    EXPECT_TRUE(shown("confirmPanel"));
}

// The three screens are in the build at their indices, and their tappable names are unique.
TEST_F(UpgradeScreen, TheScreensAreInTheBuildWithUniqueNames) {
    // A fresh world with the game's own scene list. The fixture registers each upgrade screen it
    // loads at index 9, so it could not show that the donut and pizza screens sit at 10 and 11.
    engine::World w;
    game::RegisterScenes(w);
    const struct {
        const char* scene;
        int index;
    } cases[] = {{"Upgrade", 9}, {"DonutUpgrade", 10}, {"PizzaUpgrade", 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(w.LoadSceneNow(c.scene));
        EXPECT_EQ(w.activeSceneBuildIndex(), c.index);
        std::map<std::string, int> names;
        // Counts the names of all objects, not just the tappable ones. Taps look their target up
        // by name, so with a duplicate they could land on the wrong object.
        for (const engine::GameObject* o : w.objects()) ++names[o->name];
        for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << name;
    }
}

}  // namespace
