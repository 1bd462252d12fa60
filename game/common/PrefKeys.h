#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/prefs/PreferenceStore.h"

// Every key the game keeps in the preference store, with its value type and the default
// its readers use. Code reads and writes through these, never through a repeated literal,
// so a typo or a key used with two types cannot happen unnoticed.
namespace game::pref {

// A key and the default most of its readers give. `Name` is a view for the fixed keys and
// an owned string for keys built from a scene object's name.
template <class T, class Name = std::string_view>
struct Key {
    Name name;
    T byDefault;
};
using IntKey = Key<int>;
using FloatKey = Key<float>;
using StringKey = Key<std::string_view>;
template <class T>
using BuiltKey = Key<T, std::string>;

// --- reads and writes
template <class N>
int Read(const engine::PreferenceStore& s, const Key<int, N>& k, int fallback) {
    return s.GetInt(k.name, fallback);
}
template <class N>
int Read(const engine::PreferenceStore& s, const Key<int, N>& k) {
    return s.GetInt(k.name, k.byDefault);
}
template <class N>
float Read(const engine::PreferenceStore& s, const Key<float, N>& k, float fallback) {
    return s.GetFloat(k.name, fallback);
}
template <class N>
float Read(const engine::PreferenceStore& s, const Key<float, N>& k) {
    return s.GetFloat(k.name, k.byDefault);
}
template <class N>
std::string Read(const engine::PreferenceStore& s, const Key<std::string_view, N>& k, std::string_view fallback) {
    return s.GetString(k.name, std::string(fallback));
}
template <class N>
std::string Read(const engine::PreferenceStore& s, const Key<std::string_view, N>& k) {
    return s.GetString(k.name, std::string(k.byDefault));
}
template <class N>
void Write(engine::PreferenceStore& s, const Key<int, N>& k, std::type_identity_t<int> v) {
    s.SetInt(k.name, v);
}
template <class N>
void Write(engine::PreferenceStore& s, const Key<float, N>& k, std::type_identity_t<float> v) {
    s.SetFloat(k.name, v);
}
template <class N>
void Write(engine::PreferenceStore& s, const Key<std::string_view, N>& k, std::string_view v) {
    s.SetString(k.name, std::string(v));
}

// --- string states
inline constexpr std::string_view kDone = "Done";          // a one-time event has happened
inline constexpr std::string_view kActive = "Active";      // a hint is armed for its next chance
inline constexpr std::string_view kYes = "Yes";
inline constexpr std::string_view kNo = "No";
inline constexpr std::string_view kNotDone = "NotDone";    // a guard set back
inline constexpr std::string_view kDisActive = "DisActive";

// --- currencies and boost stocks
inline constexpr FloatKey kTotalCoins{"TotalCoins", 0};
inline constexpr IntKey kTotalGems{"TotalGems", 0};
inline constexpr IntKey kTotalLolipop{"TotalLolipop", 0};
inline constexpr IntKey kTotalRapidCook{"TotalRapidCook", 0};
inline constexpr IntKey kTotalStereo{"TotalStereo", 0};
inline constexpr IntKey kTotalRockLight{"TotalRockLight", 0};

// --- progress and restaurants
// Highest open level; 0 for a new player, who may play level 1. The map's current-level
// marker reads them with 1.
inline constexpr IntKey kUnlockLevel{"UnlockLevel", 0};
inline constexpr IntKey kUnlockDonutLevel{"UnlockDonutLevel", 0};
inline constexpr IntKey kUnlockPizzaLevel{"UnlockPizzaLevel", 0};
inline constexpr StringKey kBurgerStage{"BurgerStage", ""};  // "Done" once the last level is won
inline constexpr StringKey kDonutStage{"DonutStage", ""};
inline constexpr StringKey kPizzaStage{"PizzaStage", ""};
inline constexpr IntKey kShop1Unlocked{"Shop1Unlocked", 0};  // the donut notice has been shown
inline constexpr IntKey kShop2Unlocked{"Shop2Unlocked", 0};  // the pizza notice has been shown
inline constexpr IntKey kLetsUnlockDonut{"LetsUnlockDonut", 0};
inline constexpr IntKey kLetsUnlockPizza{"LetsUnlockPizza", 0};
inline constexpr StringKey kDonutStageUnlock{"DonutStageUnlock", ""};  // "Yes" once opened
inline constexpr StringKey kPizzaStageUnlock{"PizzaStageUnlock", ""};
inline constexpr IntKey kShowShop{"ShowShop", 0};  // 1 burger, 2 donut, 3 pizza
// Gem bonus of a level map, stored under the map scene's own name: the unlock value at
// which the bonus was last paid.
inline constexpr IntKey kGemBonusLevel{"Level", 0};
inline constexpr IntKey kGemBonusLevelDonut{"LevelDonut", 0};
inline constexpr IntKey kGemBonusPizzaLevel{"PizzaLevel", 0};
inline BuiltKey<int> GemBonus(std::string_view mapScene) { return {std::string(mapScene), 0}; }

// --- settings, advertising, counters and first run
inline constexpr IntKey kMusicSetting{"MusicSetting", 0};  // 0 on, 1 off
inline constexpr IntKey kSoundSetting{"SoundSetting", 0};  // 0 on, 1 off
inline constexpr IntKey kRemoveAds{"RemoveAds", 0};
inline constexpr StringKey kNewUser{"NewUser", ""};  // "Yes" once the first-run stock is given
inline constexpr IntKey kRateUs{"RateUs", 1};        // the level start counts it from 1
inline constexpr IntKey kAdsOccurrence{"AdsOccurrence", 0};
inline constexpr StringKey kChristmasGift{"ChristmasGift", ""};
inline constexpr StringKey kPizzaGift{"PizzaGift", ""};

// --- tutorials outside the levels
inline constexpr StringKey kFirstTutorial{"FirstTutorial", ""};
inline constexpr StringKey kBoostTutorial{"BoostTutorial", ""};
inline constexpr IntKey kUpgradeTut{"UpgradeTut", 0};  // 0 not armed, 1 armed, 2 finished
inline constexpr IntKey kUTP{"UTP", 0};

// --- in-level tutorials ("Active" / "Done", once-guards "Active" / "DisActive")
inline constexpr StringKey kGameTutorial{"GameTutorial", ""};
inline constexpr StringKey kGameTutorial2{"GameTutorial2", ""};
inline constexpr StringKey kGameTutorial_K{"GameTutorial_K", ""};
inline constexpr StringKey kGameTutorial_T{"GameTutorial_T", ""};
inline constexpr StringKey kGameTutorial_C{"GameTutorial_C", ""};
inline constexpr StringKey kGameTutorial_HD{"GameTutorial_HD", ""};
inline constexpr StringKey kBurgerTutorial{"BurgerTutorial", ""};
inline constexpr StringKey kCokeTutorial{"CokeTutorial", ""};
inline constexpr StringKey kDonutGameTutorial{"DonutGameTutorial", ""};
inline constexpr StringKey kDonutGameTutorial_C{"DonutGameTutorial_C", ""};
inline constexpr StringKey kDonutGameTutorial_CC{"DonutGameTutorial_CC", ""};
inline constexpr StringKey kDonutGameTutorial_S{"DonutGameTutorial_S", ""};
inline constexpr StringKey kDonutGameTutorial_SR{"DonutGameTutorial_SR", ""};
inline constexpr StringKey kDonutGameTutorial_Shake{"DonutGameTutorial_Shake", ""};
inline constexpr StringKey kDonutGameTutorial_Shaking{"DonutGameTutorial_Shaking", ""};
inline constexpr StringKey kDonutGameTutorial_ShakeFruit{"DonutGameTutorial_ShakeFruit", ""};
inline constexpr StringKey kDonutGameTutorial_ShakeWaffer{"DonutGameTutorial_ShakeWaffer", ""};
inline constexpr StringKey kDonutGameTutorial_ShakeDone{"DonutGameTutorial_ShakeDone", ""};
inline constexpr StringKey kDonutGameTutorial_Shaker{"DonutGameTutorial_Shaker", ""};  // "NotDone" / "Done"
inline constexpr StringKey kPizzaGameTutorial{"PizzaGameTutorial", ""};
inline constexpr StringKey kGameTutorial_Chick{"GameTutorial_Chick", ""};
inline constexpr StringKey kGameTutorial_Sausage{"GameTutorial_Sausage", ""};
inline constexpr StringKey kGameTutorial_Prown{"GameTutorial_Prown", ""};
inline constexpr StringKey kGameTutorial_Meat{"GameTutorial_Meat", ""};
inline constexpr StringKey kGameTutorial_Veg{"GameTutorial_Veg", ""};
inline constexpr StringKey kTut_Active{"Tut_Active", ""};
inline constexpr StringKey kTutu_Active{"Tutu_Active", ""};
inline constexpr StringKey kTutu_Active1{"Tutu_Active1", ""};
inline constexpr StringKey kTutu_Active2{"Tutu_Active2", ""};

// --- tap gates
inline constexpr IntKey kTutClick{"TutClick", 0};  // burger: 1 to 7
inline constexpr IntKey kD_TutClick{"D_TutClick", 0};
inline constexpr IntKey kP_TutClick{"P_TutClick", 0};
inline constexpr IntKey kP_TutClicki{"P_TutClicki", 0};

// --- cooking and filling times, seconds (the fit-out writes 7, 5 or 3; 0 with rapid cook)
inline constexpr FloatKey kKebabTime{"KebabTime", 7};
inline constexpr FloatKey kHotDogTime{"HotDogTime", 7};
inline constexpr FloatKey kDonutTime{"DonutTime", 7};
inline constexpr FloatKey kOvenTime{"OvenTime", 7};
inline constexpr FloatKey kColaTime{"ColaTime", 7};
inline constexpr FloatKey kSoftDrinkTime{"SoftDrinkTime", 7};

// --- kitchen items: a stem is the item's object name on its upgrade screen
// Upgrade level, 0 locked or not yet there, 1 to 3. The default here is the upgrade
// screen's; readers of an item a restaurant has from the start pass 1.
inline BuiltKey<int> ItemLevel(std::string_view stem) { return {std::string(stem) + "_Level", 0}; }
inline BuiltKey<std::string_view> ItemLocked(std::string_view stem) { return {std::string(stem) + "_Locked", ""}; }
inline BuiltKey<int> ItemPrice(std::string_view stem) { return {std::string(stem) + "_Price", 0}; }

inline constexpr std::string_view k01_BurgerFryer = "01_BurgerFryer";
inline constexpr std::string_view k01_ColaMachine = "01_ColaMachine";
inline constexpr std::string_view k01_HotDogFryer = "01_HotDogFryer";
inline constexpr std::string_view k02_Glass = "02_Glass";
inline constexpr std::string_view k02_Kebab = "02_Kebab";
inline constexpr std::string_view k02_Sausage = "02_Sausage";
inline constexpr std::string_view k03_BurgerBun = "03_BurgerBun";
inline constexpr std::string_view k03_Cheese = "03_Cheese";
inline constexpr std::string_view k03_HotDogBun = "03_HotDogBun";
inline constexpr std::string_view k04_BurgerPlate = "04_BurgerPlate";
inline constexpr std::string_view k04_HotDogPlate = "04_HotDogPlate";
inline constexpr std::string_view k04_Tomato = "04_Tomato";
inline constexpr std::string_view k05_Ketchup = "05_Ketchup";
inline constexpr std::string_view k10_ColaMachine = "10_ColaMachine";
inline constexpr std::string_view k01_StrawBowl = "01_StrawBowl";
inline constexpr std::string_view k02_StrawSprink = "02_StrawSprink";
inline constexpr std::string_view k03_DonutTray = "03_DonutTray";
inline constexpr std::string_view k04_JuicerMachine = "04_JuicerMachine";
inline constexpr std::string_view k05_DonutFryer = "05_DonutFryer";
inline constexpr std::string_view k06_Donut = "06_Donut";
inline constexpr std::string_view k07_Glass = "07_Glass";
inline constexpr std::string_view k08_ChocoBowl = "08_ChocoBowl";
inline constexpr std::string_view k09_ChocoSprink = "09_ChocoSprink";
inline constexpr std::string_view k01_Sauce = "01_Sauce";
inline constexpr std::string_view k02_PCheese = "02_PCheese";
inline constexpr std::string_view k03_Chicken = "03_Chicken";
inline constexpr std::string_view k04_PSausage = "04_PSausage";
inline constexpr std::string_view k05_Prowns = "05_Prowns";
inline constexpr std::string_view k06_Meat = "06_Meat";
inline constexpr std::string_view k07_Veges = "07_Veges";
inline constexpr std::string_view k07_Olives = "07_Olives";
inline constexpr std::string_view k07_Mushrooms = "07_Mushrooms";
inline constexpr std::string_view k08_Pan = "08_Pan";
inline constexpr std::string_view k09_Oven = "09_Oven";
inline constexpr std::string_view k10_Dispenser = "10_Dispenser";
inline constexpr std::string_view k11_SoftDrink = "11_SoftDrink";

// --- product coin values: a template's name followed by "(Clone)_Coin"; 0 when never written
inline BuiltKey<int> ProductCoin(std::string_view templateName) {
    return {std::string(templateName) + "(Clone)_Coin", 0};
}
// A product object reads its own name, which already ends in "(Clone)".
inline BuiltKey<int> CloneCoin(std::string_view objectName) { return {std::string(objectName) + "_Coin", 0}; }

}  // namespace game::pref
