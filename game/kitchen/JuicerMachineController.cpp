/*
 * Makes shakes and tops them, first with fruit and then with a wafer. The same component sits on
 * the machine and on the topping bins, and the tag of the tapped object decides which role it
 * plays. The machine runs a timed routine that fills the empty glasses, and the bins then change
 * the shake in one glass at a time. The flags on the glasses, which all of them find by tag, carry
 * a shake from one stage to the next.
 */
#include "game/kitchen/JuicerMachineController.h"

#include <nlohmann/json.hpp>

#include "engine/core/ArtNames.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderers.h"
#include "game/common/PrefKeys.h"
#include "game/common/ProductTable.h"
#include "game/kitchen/CookTiming.h"
#include "game/kitchen/DrinkStation.h"
#include "game/kitchen/KitchenTap.h"
#include "game/kitchen/ShakeController.h"
#include "game/kitchen/TheProductController.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TapGates.h"
#include "game/level_play/TheGameController.h"

namespace game {

namespace {

ShakeController* glassOf(const engine::ObjRef& r) { return r ? r->GetComponent<ShakeController>() : nullptr; }

void setSprite(engine::GameObject& o, const std::string& sprite) {
    if (auto* s = o.GetComponent<engine::SpriteRenderer>()) s->sprite = sprite;
}

// A shake's look in its glass: its template's first look.
const std::string* glassLook(const engine::ObjRef& templ) {
    const auto* p = templ ? templ->GetComponent<TheProductController>() : nullptr;
    return p && !p->donutProductStages.empty() ? &p->donutProductStages.front() : nullptr;
}

// Tops the glass's shake: its look and ID become those of the bowl's shake.
void top(ShakeController& glass, const engine::ObjRef& bowlShake, int productID) {
    engine::GameObject* held = glass.shake();
    if (!held) return;
    if (const std::string* look = glassLook(bowlShake)) setSprite(*held, *look);
    if (auto* p = held->GetComponent<TheProductController>()) p->productID = productID;
}
}  // namespace

void JuicerMachineController::References(engine::RefVisitor& v) {
    v(allJuiceGlass);
    v(ShakeFromThisJuicer);
    v(juicerProcessBar);
    v(readyShake);
    v(currentGlass);
    v(gameController);
    v(gameSoundController);
}

void JuicerMachineController::ArtNames(engine::ArtNameSink& out) const {
    out.Sprites(MachineUpgradeSprites);
    out.Sprites(GlassSpites);
}

// The glasses must be gathered before the upgrade check, which sets their sprites.
void JuicerMachineController::Start() {
    engine::World& w = world();
    allJuiceGlass.clear();
    for (engine::GameObject* g : w.FindGameObjectsWithTag("Juice")) allJuiceGlass.push_back(g->ref());
    currentGlass = allJuiceGlass.empty() ? engine::ObjRef{} : allJuiceGlass.front();
    gameController = TaggedRef(w, "GameController");
    gameSoundController = TaggedRef(w, "GameSound");
    CheckMachineUpgrade();
}

void JuicerMachineController::CheckMachineUpgrade() {
    const int level = pref::Read(world().prefs, pref::ItemLevel(pref::k04_JuicerMachine));
    // A level outside 1 to 3 leaves the sprites and readyShake as they were set up.
    if (level < 1 || level > 3) return;
    const auto i = static_cast<std::size_t>(level - 1);
    // Each list is checked for its own length, so a short one skips its part and the others still
    // apply. Level 2 uses entry 1 of each.
    if (i < MachineUpgradeSprites.size()) setSprite(gameObject(), MachineUpgradeSprites[i]);
    if (i < ShakeFromThisJuicer.size() && ShakeFromThisJuicer[i]) {
        readyShake = ShakeFromThisJuicer[i];
        // This changes the template itself, so copies made from it later start out with the right
        // look.
        if (const std::string* look = glassLook(readyShake)) setSprite(*readyShake, *look);
    }
    if (i < GlassSpites.size())
        for (const engine::ObjRef& g : allJuiceGlass)
            if (g) setSprite(*g, GlassSpites[i]);
}

void JuicerMachineController::Update() {
    managePlayerTouch();
    ShakeTimerBar();
}

// After a run _shakeTiming stays at 1 or more, so the bar is hidden again on each frame until the
// next run resets it.
void JuicerMachineController::ShakeTimerBar() { ShowDrinkBar(juicerProcessBar, _shakeTiming); }

// Read anew at each accepted tap, under the name of the current template, so the value follows the
// upgrade level chosen at the start. Without a template it is 0.
void JuicerMachineController::readCoinValue() {
    _coinValue = readyShake ? pref::Read(world().prefs, pref::ProductCoin(readyShake->name)) : 0;
}

void JuicerMachineController::managePlayerTouch() {
    engine::World& w = world();
    const engine::GameObject* hit = KitchenHitThisFrame(w);
    // Every machine and bin with this component sees the same hit, and the name tells each whether
    // it is the one that was tapped.
    if (!hit || hit->name != gameObject().name) return;
    if (hit->tag == "Juicer") {
        if (TapRefused(w, TapGate::Juicer)) return;
        readCoinValue();
        ShakeStatus();
    } else if (hit->tag == "Ingredient_Fruit") {
        if (TapRefused(w, TapGate::FruitBin)) return;
        readCoinValue();
        FruitShake();
    } else if (hit->tag == "Ingredient_Wafer") {
        readCoinValue();
        WaferShake();
    }
}

// Starts the machine if at least one glass is empty; with all glasses full the tap does nothing.
// While a run is on, a tap just points currentGlass at the first empty glass.
void JuicerMachineController::ShakeStatus() {
    for (const engine::ObjRef& g : allJuiceGlass) {
        const ShakeController* glass = glassOf(g);
        if (!glass || glass->isShakeFull) continue;
        if (!isShaking) {
            // Set before the routine starts, so that another tap cannot begin a second run.
            isShaking = true;
            StartRoutine(ShakeMaker());
        }
        currentGlass = g;
        return;
    }
}

// Marks a tutorial step as active and plays it, unless the step is done. Until something stores
// the done value, each call starts it again.
void JuicerMachineController::startHint(const pref::StringKey& flag, TutorialStep step) {
    engine::PreferenceStore& prefs = world().prefs;
    if (pref::Read(prefs, flag) == pref::kDone) return;
    pref::Write(prefs, flag, pref::kActive);
    if (auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr)
        StartRoutine((gc->*step)());
}

engine::Routine JuicerMachineController::ShakeMaker() {
    engine::World& w = world();
    PlayMachineSound(SoundOf(gameSoundController), shakeTimer);
    startHint(pref::kDonutGameTutorial_Shaking, &TheGameController::DonutGameTutorial10);
    auto* animator = gameObject().GetComponent<engine::Animator>();
    if (animator) animator->SetEnabled(true);
    _shakeTiming = 0;
    while (_shakeTiming < 1) {
        // With a shakeTimer of 5 and frames of 0.02 seconds each pass adds 0.004, so a run takes
        // about 250 frames. A time of 0 finishes on the first pass.
        _shakeTiming = AdvanceProgress(_shakeTiming, w.time.deltaTime, shakeTimer);
        co_await engine::NextFrame();
    }
    if (animator) animator->SetEnabled(false);
    // There is no wait between here and the filling, so no tap can come in while the machine is
    // idle and its glasses are still empty.
    isShaking = false;
    FillGlass();
    if (GameSoundController* s = SoundOf(gameSoundController)) s->ProductReadySound();
    startHint(pref::kDonutGameTutorial_ShakeFruit, &TheGameController::DonutGameTutorial11);
}

// Fills every glass that is empty at this moment, not just currentGlass, so one run can yield
// several shakes and a glass emptied during the run is filled too.
void JuicerMachineController::FillGlass() {
    engine::World& w = world();
    if (!readyShake) {
        Log(gameObject().name + " has no shake template; no glass filled");
        return;
    }
    const std::string* look = glassLook(readyShake);
    for (const engine::ObjRef& g : allJuiceGlass) {
        ShakeController* glass = glassOf(g);
        if (!glass || glass->isShakeFull) continue;
        // The glass's own sprite is hidden because the shake, placed at the same spot as its
        // child, is drawn in its stead.
        if (auto* s = g->GetComponent<engine::SpriteRenderer>()) s->SetEnabled(false);
        engine::GameObject& shake = w.Instantiate(*readyShake, g->transform.position(), {}, g.get());
        shake.transform.localScale = engine::Vec3::one();
        if (look) setSprite(shake, *look);
        if (auto* box = shake.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
        // The copy starts as a plain shake; the fruit and wafer steps later overwrite this ID on
        // the same object.
        if (auto* p = shake.GetComponent<TheProductController>()) p->productID = kShakeID;
        glass->ProductValue(_coinValue);
        // This flag keeps the glass out of the next filling and opens it to the fruit bin.
        glass->isShakeFull = true;
    }
}

// Points currentGlass at the first full glass without any topping. If there is none, currentGlass
// keeps its old value, so the caller has to test the glass again.
void JuicerMachineController::FreeFruitShake() {
    for (const engine::ObjRef& g : allJuiceGlass)
        if (const ShakeController* glass = glassOf(g); glass && glass->isShakeFull && !glass->isFruit && !glass->isWafer) {
            currentGlass = g;
            return;
        }
}

// Works like the fruit search but wants a glass that already has fruit, which fixes the order of
// the toppings.
void JuicerMachineController::FreeWaferShake() {
    for (const engine::ObjRef& g : allJuiceGlass)
        if (const ShakeController* glass = glassOf(g); glass && glass->isShakeFull && glass->isFruit && !glass->isWafer) {
            currentGlass = g;
            return;
        }
}

void JuicerMachineController::FruitShake() {
    // The bin's animation plays on each tap that gets here, even when no glass can take the fruit.
    if (auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr)
        StartRoutine(gc->animateIngredient(gameObjectRef()));
    FreeFruitShake();
    ShakeController* glass = glassOf(currentGlass);
    // Repeats the search's conditions, since currentGlass may be left from an earlier tap and be
    // empty or topped already.
    if (!glass || !glass->isShakeFull || glass->isFruit || glass->isWafer || gameObject().name != "Ingredient_Fruit")
        return;
    if (GameSoundController* s = SoundOf(gameSoundController)) s->PlatePlacementSound();
    top(*glass, readyShake, kShakeFruitID);
    // From here the fruit search passes this glass over and the wafer search can find it.
    glass->isFruit = true;
    startHint(pref::kDonutGameTutorial_ShakeWaffer, &TheGameController::DonutGameTutorial12);
    // The coins add to those of the plain shake, so a finished glass holds the sum of its three
    // steps.
    glass->ProductValue(_coinValue);
}

void JuicerMachineController::WaferShake() {
    if (auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr)
        StartRoutine(gc->animateIngredient(gameObjectRef()));
    FreeWaferShake();
    ShakeController* glass = glassOf(currentGlass);
    if (!glass || !glass->isShakeFull || !glass->isFruit || glass->isWafer || gameObject().name != "Ingredient_Wafer")
        return;
    if (GameSoundController* s = SoundOf(gameSoundController)) s->PlatePlacementSound();
    // The look comes from this bin's own readyShake, so the wafer replaces the fruit look instead
    // of being drawn over it.
    top(*glass, readyShake, kShakeWaferID);
    glass->isShakeFull = true;
    glass->isWafer = true;
    startHint(pref::kDonutGameTutorial_ShakeDone, &TheGameController::DonutGameTutorial13);
    glass->ProductValue(_coinValue);
}

void JuicerMachineController::Report(nlohmann::json& out) const {
    // The ID reported is that of the template, or 0 without one; it does not tell what the glasses
    // hold.
    const auto* p = readyShake ? readyShake->GetComponent<TheProductController>() : nullptr;
    out["productID"] = p ? p->productID : 0;
    out["isShaking"] = isShaking;
    out["_shakeTiming"] = _shakeTiming;
    out["_coinValue"] = _coinValue;
}

}  // namespace game
