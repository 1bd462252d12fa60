/*
 * Checks the stored-key schema and the code that fills a preference store from it. The schema
 * tests work on the list of keys and types; the others start from an empty store, let the game
 * write to it and read the result back.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/common/FirstRun.h"
#include "game/common/KitchenItems.h"
#include "game/common/PrefKeyTables.h"
#include "game/common/PrefKeys.h"
#include "game/common/ProductTable.h"
#include "game/progression/FinishedTutorials.h"

namespace {

using namespace game::pref;

// The sum is 70 + 3 + 108 + 149 = 330, so a key added to the schema needs its group's count raised
// here.
TEST(PrefKeys, EveryKeyIsUsedWithOneTypeOnly) {
    const std::vector<KeyInfo> keys = AllKeys();
    // 70 fixed keys, 3 gem-bonus keys, 36 kitchen items with 3 keys each, 149 coin keys.
    EXPECT_EQ(keys.size(), 70u + 3u + 36u * 3u + 149u);
    std::map<std::string, ValueType> seen;
    // emplace refuses a name it already holds, so a key listed twice fails even if both entries
    // have the same type.
    for (const KeyInfo& k : keys) EXPECT_TRUE(seen.emplace(k.name, k.type).second) << k.name << " twice";
    EXPECT_EQ(seen.at("TotalCoins"), ValueType::Float);
    EXPECT_EQ(seen.at("Level"), ValueType::Int);
    EXPECT_EQ(seen.at("01_BurgerFryer_Locked"), ValueType::String);
    EXPECT_EQ(seen.at("Product_06_L1_HotDog-Ketchup(Clone)_Coin"), ValueType::Int);
    for (const char* coin : {"Product_01_L1_Burger(Clone)_Coin", "DoPro_08_L3_ShakeWafer(Clone)_Coin",
                             "PizPro_01_L1_Sauce(Clone)_Coin", "PizPro_18_L2_MeatVegOlivMush(Clone)_Coin",
                             "PizPro_34_L3_SusagVegOlivMush(Clone)_Coin", "PizPro_34_L0_Cola(Clone)_Coin",
                             "PizPro_36_L0_Lemonade(Clone)_Coin"})
        EXPECT_TRUE(seen.count(coin)) << coin;
    // Ties the 36 in the key count above to the item lists of the three restaurants.
    EXPECT_EQ(game::KitchenItems(game::Restaurant::Burger).size() + game::KitchenItems(game::Restaurant::Donut).size() +
                  game::KitchenItems(game::Restaurant::Pizza).size(),
              36u);
}

// The tutorial keys a level started directly stores are keys of the game, each with the type
// the game reads it with.
TEST(PrefKeys, TutorialsFinishedBeforeALevelAreStoredWithTheirKeysTypes) {
    std::map<std::string, ValueType> types;
    for (const KeyInfo& k : AllKeys()) types.emplace(k.name, k.type);
    // Each scene is paired with a level late enough to have tutorials before it; level 1 has none,
    // so that call must store nothing.
    for (const auto& [scene, last] : {std::pair{"BurgerGame", 30}, {"DonutGame", 60}, {"PizzaGame", 60}}) {
        SCOPED_TRACE(scene);
        engine::PreferenceStore s;
        EXPECT_TRUE(game::StoreTutorialsFinishedBefore(s, scene, 1).empty());
        EXPECT_FALSE(game::StoreTutorialsFinishedBefore(s, scene, last).empty());
        for (const auto& [key, value] : s.entries()) {
            SCOPED_TRACE(key);
            ASSERT_TRUE(types.contains(key));
            // Turns the alternative held by the stored value into the schema's type; what is
            // neither int nor string counts as Float.
            EXPECT_EQ(types.at(key), std::holds_alternative<int>(value)           ? ValueType::Int
                                     : std::holds_alternative<std::string>(value) ? ValueType::String
                                                                                  : ValueType::Float);
        }
        // The same call on the same store finds its keys set and reports nothing stored.
        EXPECT_TRUE(game::StoreTutorialsFinishedBefore(s, scene, last).empty());  // only where unset
    }
}

TEST(PrefKeys, BuiltKeysFollowTheObjectNames) {
    EXPECT_EQ(ItemLevel(k05_Ketchup).name, "05_Ketchup_Level");
    EXPECT_EQ(ItemLocked(k09_Oven).name, "09_Oven_Locked");
    EXPECT_EQ(ItemPrice(k07_Veges).name, "07_Veges_Price");
    EXPECT_EQ(ProductCoin("Product_06_L1_HotDog-Ketchup").name, "Product_06_L1_HotDog-Ketchup(Clone)_Coin");
    // ProductCoin adds "(Clone)" to a template's name, while CloneCoin takes the name of an
    // instance that already has it; both must reach the same key.
    EXPECT_EQ(CloneCoin("Product_06_L1_HotDog-Ketchup(Clone)").name, ProductCoin("Product_06_L1_HotDog-Ketchup").name);
    EXPECT_EQ(GemBonus("LevelDonut").name, kGemBonusLevelDonut.name);
    // Reads give the key's usual default, or the reader's own.
    engine::PreferenceStore s;
    EXPECT_EQ(Read(s, kRateUs), 1);
    // Reading does not store the default: after the read above gave 1, the key is still unset and
    // the reader's own 0 is returned.
    EXPECT_EQ(Read(s, kRateUs, 0), 0);
    EXPECT_EQ(Read(s, kKebabTime), 7);
    EXPECT_EQ(Read(s, ItemLevel(k01_BurgerFryer), 1), 1);
    EXPECT_EQ(Read(s, kGameTutorial), "");
    Write(s, kGameTutorial, kDone);
    EXPECT_EQ(Read(s, kGameTutorial), "Done");
}

TEST(FirstRun, ANewPlayerGetsTheStartingStockOnce) {
    engine::PreferenceStore s;
    game::GiveFirstRunState(s);
    EXPECT_EQ(Read(s, kTotalGems), 10);
    EXPECT_EQ(Read(s, kTotalRockLight), 1);
    EXPECT_EQ(Read(s, kTotalStereo), 1);
    EXPECT_EQ(Read(s, kTotalRapidCook), 1);
    EXPECT_EQ(Read(s, kTotalLolipop), 5);
    EXPECT_EQ(Read(s, kNewUser), "Yes");
    // The default of -1 is a value the game would not store here, so it tells an absent key from
    // one stored as 0.
    EXPECT_EQ(s.GetInt("SoundSetting", -1), 0);  // stored, not only read as default
    EXPECT_EQ(s.GetInt("MusicSetting", -1), -1);
    EXPECT_EQ(s.GetFloat("TotalCoins", -1), -1);  // coins stay absent

    // A second start grants nothing more, whatever the player spent.
    Write(s, kTotalGems, 1);
    // A stored 0 must count as set, or a player who used up the stock would be given it again.
    Write(s, kTotalLolipop, 0);
    Write(s, kSoundSetting, 1);
    game::GiveFirstRunState(s);
    EXPECT_EQ(Read(s, kTotalGems), 1);
    EXPECT_EQ(Read(s, kTotalLolipop), 0);
    EXPECT_EQ(Read(s, kSoundSetting), 1);
}

}  // namespace
