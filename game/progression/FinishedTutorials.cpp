#include "game/progression/FinishedTutorials.h"

#include <variant>

#include "engine/prefs/PreferenceStore.h"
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
constexpr Finished kBurger[] = {
    {pref::kGameTutorial.name, kDone, 1},     {pref::kBurgerTutorial.name, kDone, 1},
    {pref::kCokeTutorial.name, kDone, 1},     {pref::kTutClick.name, 7, 1},
    {pref::kGameTutorial_HD.name, kDone, 4},  {pref::kGameTutorial_K.name, kDone, 11},
    {pref::kGameTutorial_T.name, kDone, 17},  {pref::kGameTutorial_C.name, kDone, 23},
};
constexpr Finished kDonut[] = {
    {pref::kDonutGameTutorial.name, kDone, 1},
    {pref::kD_TutClick.name, 2, 1},
    {pref::kTut_Active.name, kActive, 1},
    {pref::kDonutGameTutorial_C.name, kDone, 4},
    {pref::kDonutGameTutorial_CC.name, kDone, 12},
    {pref::kDonutGameTutorial_S.name, kDone, 24},
    {pref::kDonutGameTutorial_SR.name, kDone, 35},
    {pref::kDonutGameTutorial_Shake.name, kDone, 45},
    {pref::kDonutGameTutorial_Shaking.name, kDone, 45},
    {pref::kDonutGameTutorial_ShakeFruit.name, kDone, 45},
    {pref::kDonutGameTutorial_ShakeWaffer.name, kDone, 45},
    {pref::kDonutGameTutorial_ShakeDone.name, kDone, 45},
};
constexpr Finished kPizza[] = {
    {pref::kPizzaGameTutorial.name, kDone, 1},    {pref::kP_TutClick.name, 2, 1},
    {pref::kP_TutClicki.name, 2, 1},              {pref::kTutu_Active.name, kActive, 1},
    {pref::kTutu_Active1.name, kActive, 1},       {pref::kTutu_Active2.name, kActive, 1},
    {pref::kGameTutorial_Chick.name, kDone, 6},   {pref::kGameTutorial_Sausage.name, kDone, 15},
    {pref::kGameTutorial_Prown.name, kDone, 22},  {pref::kGameTutorial_Meat.name, kDone, 31},
    {pref::kGameTutorial_Veg.name, kDone, 39},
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
