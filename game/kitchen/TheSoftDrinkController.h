#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

// One soft-drink dispenser: a tap pours its drink over a while into its ready slot, once
// the slot is empty. The dispensers also store the soft drinks' coins by the drinks' level.
class TheSoftDrinkController : public engine::Behaviour<TheSoftDrinkController> {
public:
    std::vector<std::string> glassUpgrades;  // the dispenser's looks by soft-drink level
    float dispenserTiming = 7;               // pour time, seconds
    engine::ObjRef gameSoundController;
    engine::ObjRef softDrinkProcessBar;
    engine::ObjRef readyProduct;     // the drink template it pours
    engine::ObjRef desiredPosition;  // its ready slot
    std::string readySoftDrink;      // the poured drink's look at the current level
    bool drinkReady = false;         // the slot holds something
    bool dispensering = false;       // a pour runs
    int _coinValue = 0;              // coins of the drink, read at each pour
    float _drinkTiming = 0;          // pour progress

    void Awake() override;
    void Start() override;
    void Update() override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;
    void ArtNames(engine::ArtNameSink& out) const override;

    void CheckUpgrade();
    void managePlayerTouch();
    void SoftDrinkTimerBar();
    engine::Routine SoftDrinkDispensering();
};

}  // namespace game
