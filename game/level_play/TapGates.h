#pragma once

namespace engine {
class World;
class PreferenceStore;
}

namespace game {

// While a tutorial runs, only the tap it asks for may act. Each kitchen handler tests its
// gate before it acts.
enum class TapGate {
    BurgerBunBin,     // "TutClick" 2
    PattyBin,         // "TutClick" 3
    GrillPickUp,      // taking a cooked item from a grill in "BurgerGame": "TutClick" 4
    PlateServe,       // handing a plate to a customer in "BurgerGame": "TutClick" 5
    ColaMachine,      // "TutClick" 6
    HotDogItems,      // hot-dog bun, ketchup and sausage bins
    TomatoCheeseBins,
    PlateTrash,       // throwing a plate's dish away in "BurgerGame"
    PauseButton,      // in "BurgerGame"
    DonutBin,
    Juicer,
    FruitBin,
    SauceCheeseBins,
    SoftDrinkDispenser,
    PanToOven,
};

// The first burger tutorial, or one of the ketchup, cheese and tomato hints, is running.
bool BurgerTutorialActive(const engine::PreferenceStore& prefs);

// True when the tutorials keep this tap or action from happening now.
bool TapRefused(const engine::World& world, TapGate gate);

}  // namespace game
