#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace game {

// One cola glass beside the cola machine: it fills itself on a timer, shows its bar while it
// fills, turns full, and flies the cola the machine served from it to its customer.
class TheDrinkController : public engine::Behaviour<TheDrinkController> {
public:
    std::array<engine::Material, 2> coffeeMaterials;  // [0] empty, [1] full (the glass level's cola)
    std::vector<engine::ObjRef> allReadyProducts;      // the cola templates for glass levels 1 to 3
    bool coffeeReady = false;  // full: the machine may serve it
    bool isCustomer = false;   // its last cola flies to its customer
    float coffeeTimer = 7;     // fill time, seconds
    engine::ObjRef glassController, systemController, gameSoundController;
    engine::ObjRef readyProduct;  // the cola template this glass serves
    engine::ObjRef cokeProcessBar;
    int _coinValue = 0;       // coins of the last cola scored
    float _cokeTiming = 0;    // fill progress
    engine::ObjRef coke, curCustomer;  // the flying cola and its receiver, handed over at the serve
    bool tempFlag = false;    // the flight holds its cola and receiver
    float coinPercent = 0;    // the last tip

    void Awake() override;
    void Start() override;
    void Update() override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;

    void CheckUpgrade();
    // Empties the glass and fills it again from now on.
    void StartFilling();
    engine::Routine CoffeeMaker();
    void CokeTimerBar();
    void AnimateProduct();
    void GoalScore();

private:
    engine::RoutineId filling_ = 0;
    void endFlight();
};

}  // namespace game
