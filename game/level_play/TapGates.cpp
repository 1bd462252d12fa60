/*
 * Decides from the saved preferences and the active restaurant whether a tap is refused. Nothing
 * is stored here, so a tutorial changes the answer by writing its preference, and the next tap
 * sees it. Tutorials that are done stop refusing taps, except that the pan-to-oven gate looks at
 * its own preference alone.
 */
#include "game/level_play/TapGates.h"

#include "engine/core/World.h"
#include "game/common/PrefKeys.h"
#include "game/common/Restaurants.h"

namespace game {

namespace {

bool done(const engine::PreferenceStore& p, const pref::StringKey& key) { return pref::Read(p, key) == pref::kDone; }
bool active(const engine::PreferenceStore& p, const pref::StringKey& key) {
    return pref::Read(p, key) == pref::kActive;
}

}  // namespace

// Anything but kDone in kGameTutorial counts as running, so a player who has yet to begin the
// tutorial is gated too.
bool BurgerTutorialActive(const engine::PreferenceStore& p) {
    return !done(p, pref::kGameTutorial) || active(p, pref::kGameTutorial_K) || active(p, pref::kGameTutorial_C) ||
           active(p, pref::kGameTutorial_T);
}

bool TapRefused(const engine::World& w, TapGate gate) {
    const engine::PreferenceStore& p = w.prefs;
    const bool burgerScene = ActiveRestaurant(w) == Restaurant::Burger;
    // Refuses every step but the current one: with kTutClick at 3 the patty bin answers and the
    // bun bin does not. Once no burger tutorial is active, the number no longer matters.
    const auto burgerStep = [&](int step) { return BurgerTutorialActive(p) && pref::Read(p, pref::kTutClick) != step; };
    const bool donutOpen = pref::Read(p, pref::kD_TutClick) == 2;
    const bool pizzaOpen = pref::Read(p, pref::kP_TutClick) == 2;
    switch (gate) {
        case TapGate::BurgerBunBin: return burgerStep(2);
        case TapGate::PattyBin: return burgerStep(3);
        case TapGate::GrillPickUp: return burgerScene && burgerStep(4);
        case TapGate::PlateServe: return burgerScene && burgerStep(5);
        case TapGate::ColaMachine: return burgerStep(6);
        case TapGate::HotDogItems: return BurgerTutorialActive(p);
        // Tests the first tutorial only, so a running ketchup, cheese or tomato hint does not
        // close these bins.
        case TapGate::TomatoCheeseBins: return !done(p, pref::kGameTutorial);
        case TapGate::PlateTrash: return burgerScene && !done(p, pref::kGameTutorial);
        case TapGate::PauseButton: return burgerScene && BurgerTutorialActive(p);
        case TapGate::DonutBin: return !done(p, pref::kDonutGameTutorial) && !donutOpen;
        case TapGate::Juicer: return !done(p, pref::kDonutGameTutorial_Shaking) && !donutOpen;
        case TapGate::FruitBin: return !done(p, pref::kDonutGameTutorial_ShakeFruit) && !donutOpen;
        case TapGate::SauceCheeseBins:
        case TapGate::SoftDrinkDispenser: return !done(p, pref::kPizzaGameTutorial) && !pizzaOpen;
        case TapGate::PanToOven: return pref::Read(p, pref::kP_TutClicki) != 2;
    }
    return false;
}

}  // namespace game
