#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/common/PrefKeys.h"

namespace game {

class ShakeController;
class TheGameController;

// The juicer and its two topping bowls; each of the three objects carries one and knows by
// its tag what a tap on it does. The juicer blends for a while and then fills every empty
// shake glass; the fruit bowl tops a plain shake, the wafer bowl a shake with fruit.
class JuicerMachineController : public engine::Behaviour<JuicerMachineController> {
public:
    std::vector<engine::ObjRef> allJuiceGlass;         // the glasses tagged "Juice" at start, in search order
    std::vector<std::string> MachineUpgradeSprites;   // this object's look by juicer level
    std::vector<std::string> GlassSpites;             // the empty glass look by juicer level
    std::vector<engine::ObjRef> ShakeFromThisJuicer;  // the shake this object makes, by juicer level
    engine::ObjRef juicerProcessBar;
    engine::ObjRef readyShake;  // this object's template at the juicer's level
    engine::ObjRef currentGlass;
    engine::ObjRef gameController, gameSoundController;
    float shakeTimer = 7;  // blending time, seconds
    int _coinValue = 0;    // coins of this object's shake or topping, read on each tap
    bool isShaking = false;
    float _shakeTiming = 0;  // blending progress

    void Start() override;
    void Update() override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;
    void ArtNames(engine::ArtNameSink& out) const override;

    void CheckMachineUpgrade();
    void managePlayerTouch();
    void ShakeStatus();
    engine::Routine ShakeMaker();
    void ShakeTimerBar();
    void FillGlass();
    void FruitShake();
    void WaferShake();
    // The first glass that may take fruit (a plain shake), or wafers (a shake with fruit);
    // each becomes `currentGlass`, which stays as it was when none qualifies.
    void FreeFruitShake();
    void FreeWaferShake();

private:
    void readCoinValue();
    using TutorialStep = engine::Routine (TheGameController::*)();
    // Arms a tutorial flag that is not "Done" yet and starts its step on this object.
    void startHint(const pref::StringKey& flag, TutorialStep step);
};

}  // namespace game
