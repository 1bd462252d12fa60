#include "game/progression/FinishedTutorials.h"

#include <variant>

#include "engine/prefs/PreferenceStore.h"
#include "game/common/KitchenItems.h"
#include "game/common/PrefKeys.h"
#include "game/common/Restaurants.h"

namespace game {

namespace {

// A key and what a player has in it once the level it belongs to has been played.
struct Finished {
    std::string_view key;
    std::variant<int, std::string_view> value;
    int level;  // the level whose play leaves it so: 1 for the walkthrough
};

using pref::kActive;
using pref::kDone;

// The walkthroughs' own ends, the tap gates they leave open and the once-guards their steps
// set, then each new item's hint by the level its item comes with.
const Finished kBurger[] = {
    {pref::kGameTutorial.name, kDone, 1},     {pref::kBurgerTutorial.name, kDone, 1},
    {pref::kCokeTutorial.name, kDone, 1},     {pref::kTutClick.name, 7, 1},
    {pref::kGameTutorial_HD.name, kDone, KitchenItemFromLevel(pref::k01_HotDogFryer)},
    {pref::kGameTutorial_K.name, kDone, KitchenItemFromLevel(pref::k05_Ketchup)},
    {pref::kGameTutorial_T.name, kDone, KitchenItemFromLevel(pref::k04_Tomato)},
    {pref::kGameTutorial_C.name, kDone, KitchenItemFromLevel(pref::k03_Cheese)},
};
const Finished kDonut[] = {
    {pref::kDonutGameTutorial.name, kDone, 1},
    {pref::kD_TutClick.name, 2, 1},
    {pref::kTut_Active.name, kActive, 1},
    {pref::kDonutGameTutorial_C.name, kDone, KitchenItemFromLevel(pref::k08_ChocoBowl)},
    {pref::kDonutGameTutorial_CC.name, kDone, KitchenItemFromLevel(pref::k09_ChocoSprink)},
    {pref::kDonutGameTutorial_S.name, kDone, KitchenItemFromLevel(pref::k01_StrawBowl)},
    {pref::kDonutGameTutorial_SR.name, kDone, KitchenItemFromLevel(pref::k02_StrawSprink)},
    {pref::kDonutGameTutorial_Shake.name, kDone, KitchenItemFromLevel(pref::k04_JuicerMachine)},
    {pref::kDonutGameTutorial_Shaking.name, kDone, KitchenItemFromLevel(pref::k04_JuicerMachine)},
    {pref::kDonutGameTutorial_ShakeFruit.name, kDone, KitchenItemFromLevel(pref::k04_JuicerMachine)},
    {pref::kDonutGameTutorial_ShakeWaffer.name, kDone, KitchenItemFromLevel(pref::k04_JuicerMachine)},
    {pref::kDonutGameTutorial_ShakeDone.name, kDone, KitchenItemFromLevel(pref::k04_JuicerMachine)},
};
const Finished kPizza[] = {
    {pref::kPizzaGameTutorial.name, kDone, 1},    {pref::kP_TutClick.name, 2, 1},
    {pref::kP_TutClicki.name, 2, 1},              {pref::kTutu_Active.name, kActive, 1},
    {pref::kTutu_Active1.name, kActive, 1},       {pref::kTutu_Active2.name, kActive, 1},
    {pref::kGameTutorial_Chick.name, kDone, KitchenItemFromLevel(pref::k03_Chicken)},
    {pref::kGameTutorial_Sausage.name, kDone, KitchenItemFromLevel(pref::k04_PSausage)},
    {pref::kGameTutorial_Prown.name, kDone, KitchenItemFromLevel(pref::k05_Prowns)},
    {pref::kGameTutorial_Meat.name, kDone, KitchenItemFromLevel(pref::k06_Meat)},
    {pref::kGameTutorial_Veg.name, kDone, KitchenItemFromLevel(pref::k07_Veges)},
};

template <std::size_t N>
void store(engine::PreferenceStore& prefs, const Finished (&list)[N], int level, std::vector<std::string>& stored) {
    for (const Finished& f : list) {
        if (f.level >= level || prefs.entries().contains(f.key)) continue;
        if (const int* i = std::get_if<int>(&f.value))
            prefs.SetInt(f.key, *i);
        else
            prefs.SetString(f.key, std::string(std::get<std::string_view>(f.value)));
        stored.emplace_back(f.key);
    }
}

}  // namespace

std::vector<std::string> StoreTutorialsFinishedBefore(engine::PreferenceStore& prefs, std::string_view playScene,
                                                      int level) {
    std::vector<std::string> stored;
    const RestaurantInfo* r = RestaurantOfScene(playScene, SceneKind::Play);
    if (!r) return stored;
    switch (r->restaurant) {
        case Restaurant::Burger: store(prefs, kBurger, level, stored); break;
        case Restaurant::Donut: store(prefs, kDonut, level, stored); break;
        case Restaurant::Pizza: store(prefs, kPizza, level, stored); break;
    }
    return stored;
}

}  // namespace game
