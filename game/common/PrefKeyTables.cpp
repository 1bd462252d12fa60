#include "game/common/PrefKeyTables.h"

#include <span>
#include <type_traits>

#include "game/common/KitchenItems.h"
#include "game/common/ProductTable.h"

namespace game::pref {

namespace {

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// "<prefix>_<nn>_L1_<name>" to "_L3_" for each name, numbered from `first`.
void addLines(std::vector<std::string>& out, std::string_view prefix, int first,
              std::initializer_list<std::string_view> names) {
    int number = first;
    for (const std::string_view name : names) {
        for (int level = 1; level <= 3; ++level)
            out.push_back(std::string(prefix) + "_" + twoDigits(number) + "_L" + std::to_string(level) + "_" +
                          std::string(name));
        ++number;
    }
}

}  // namespace

std::vector<std::string> CoinTemplateNames() {
    std::vector<std::string> out;
    out.reserve(149);
    addLines(out, "Product", 1,
             {"Burger", "Kebab", "HotDog", "Sausage", "Coke", "HotDog-Ketchup", "Burger-Tomato", "Burger-Cheese"});
    addLines(out, "DoPro", 1,
             {"Donut", "Choco", "ChocoSprink", "Straw", "StrawSprink", "Shake", "ShakeFruit", "ShakeWafer"});
    // Sauce and cheese have one template for every level.
    out.push_back("PizPro_01_L1_Sauce");
    out.push_back("PizPro_02_L1_Cheese");
    addLines(out, "PizPro", 3,
             {"Chicken",    "ChickVeg",      "ChickOliv",     "ChickMush",        "ChickVegOliv",  "ChickVegMush",
              "ChickOlivMush", "ChickVegOlivMush", "Meat",     "MeatVeg",          "MeatOliv",      "MeatMush",
              "MeatVegOliv", "MeatVegMush",   "MeatOlivMush",  "MeatVegOlivMush",  "Prowns",        "PrownVeg",
              "PrownOliv",   "PrownMush",     "PrownVegOliv",  "PrownVegMush",     "PrownOlivMush", "PrownVegOlivMush",
              "Sausage",     "SusagVeg",      "SusagOliv",     "SusagMush",        "SusagVegOliv",  "SusagVegMush",
              "SusagOlivMush", "SusagVegOlivMush"});
    // The soft drinks: one look each, numbered on from the last sausage pizza as the scenes name them.
    out.push_back("PizPro_34_L0_Cola");
    out.push_back("PizPro_35_L0_Funtaa");
    out.push_back("PizPro_36_L0_Lemonade");
    return out;
}

std::vector<KeyInfo> AllKeys() {
    std::vector<KeyInfo> out;
    const auto add = [&out](const auto& key) {
        using T = decltype(key.byDefault);
        const ValueType type = std::is_same_v<T, int>     ? ValueType::Int
                               : std::is_same_v<T, float> ? ValueType::Float
                                                          : ValueType::String;
        out.push_back({std::string(key.name), type});
    };
    for (const FloatKey& k : {kTotalCoins, kKebabTime, kHotDogTime, kDonutTime, kOvenTime, kColaTime, kSoftDrinkTime})
        add(k);
    for (const IntKey& k :
         {kTotalGems, kTotalLolipop, kTotalRapidCook, kTotalStereo, kTotalRockLight, kUnlockLevel, kUnlockDonutLevel,
          kUnlockPizzaLevel, kShop1Unlocked, kShop2Unlocked, kLetsUnlockDonut, kLetsUnlockPizza, kShowShop,
          kGemBonusLevel, kGemBonusLevelDonut, kGemBonusPizzaLevel, kMusicSetting, kSoundSetting, kRemoveAds, kRateUs,
          kAdsOccurrence, kUpgradeTut, kUTP, kTutClick, kD_TutClick, kP_TutClick, kP_TutClicki})
        add(k);
    for (const StringKey& k :
         {kBurgerStage, kDonutStage, kPizzaStage, kDonutStageUnlock, kPizzaStageUnlock, kNewUser, kChristmasGift,
          kPizzaGift, kFirstTutorial, kBoostTutorial, kGameTutorial, kGameTutorial2, kGameTutorial_K, kGameTutorial_T,
          kGameTutorial_C, kGameTutorial_HD, kBurgerTutorial, kCokeTutorial, kDonutGameTutorial, kDonutGameTutorial_C,
          kDonutGameTutorial_CC, kDonutGameTutorial_S, kDonutGameTutorial_SR, kDonutGameTutorial_Shake,
          kDonutGameTutorial_Shaking, kDonutGameTutorial_ShakeFruit, kDonutGameTutorial_ShakeWaffer,
          kDonutGameTutorial_ShakeDone, kDonutGameTutorial_Shaker, kPizzaGameTutorial, kGameTutorial_Chick,
          kGameTutorial_Sausage, kGameTutorial_Prown, kGameTutorial_Meat, kGameTutorial_Veg, kTut_Active, kTutu_Active,
          kTutu_Active1, kTutu_Active2})
        add(k);
    const auto addItems = [&add](std::span<const KitchenItem> items) {
        for (const KitchenItem& item : items) {
            add(ItemLevel(item.stem));
            add(ItemLocked(item.stem));
            add(ItemPrice(item.stem));
        }
    };
    for (const Restaurant r : {Restaurant::Burger, Restaurant::Donut, Restaurant::Pizza}) addItems(KitchenItems(r));
    for (const std::string& t : CoinTemplateNames()) add(ProductCoin(t));
    return out;
}

}  // namespace game::pref
