/*
 * Runs the pizza pan of the kitchen: turns taps into baking, throwing away or a pulse, and keeps
 * one pizza at a time under construction as the pan's child. Update reads the taps first and then
 * moves a thrown pizza one step. Both ways off the pan follow one pattern: the old pizza gets a
 * new parent or none, its coins move with it, the topping flags are cleared and a fresh dough is
 * laid. That order matters, because pizza() takes the first living child as the current one. The
 * oven slot is shared session state, refreshed just before a pizza is moved.
 */
#include "game/kitchen/ThePanController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/common/PrefKeys.h"
#include "game/progression/TheLevelManager.h"
#include "game/kitchen/Delivery.h"
#include "game/kitchen/KitchenTap.h"
#include "game/kitchen/TaggedRef.h"
#include "game/kitchen/TheProductController.h"
#include "game/kitchen/TheStoveController.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TapGates.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"

namespace game {

namespace {

constexpr float kTrashSpeed = 23;  // units a second
constexpr float kTrashZStep = 0.1f;  // the thrown pizza comes forward this much every frame
const engine::Vec3 kDoughPosition{-3.53f, -0.319f, 0};
// Only x and y are added; z comes straight from the oven. An oven at (2, 1, 0) gets its pizza at
// (2.15, 1.15, 0).
const engine::Vec3 kInOven{0.15f, 0.15f, 0};  // where a pizza sits, from the oven's position

}  // namespace

// Hands the visitor each handle the pan itself holds, the flying pizza included. currentOven is
// left out because it only refers to a slot in the session.
void ThePanController::References(engine::RefVisitor& v) {
    v(binAnimation);
    v(pizzaDough);
    for (engine::ObjRef& o : allOvens) v(o);
    v(gameController);
    v(systemController);
    v(gameSoundController);
    v(trashedPizza_);
}

bool ThePanController::Call(std::string_view method, const engine::Arg& arg) {
    // The strings are what callers pass to Call, so a renamed method must keep its string here or
    // calls by name no longer find it.
    static constexpr engine::Method<ThePanController> kMethods[] = {
        {"ProductValue", &ThePanController::ProductValue},
        {"BinPan", &ThePanController::BinPan},
        {"MovePizzaForBaking", &ThePanController::MovePizzaForBaking},
        {"FreeOven", &ThePanController::FreeOven},
        {"DefaultPizzaDough", &ThePanController::DefaultPizzaDough},
        {"PlateClickedAnimate", &ThePanController::PlateClickedAnimate},
        {"DestroyPlate", &ThePanController::DestroyPlate},
        {"FreeThePan", &ThePanController::FreeThePan},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void ThePanController::Awake() {
    isCustomer = false;
    const engine::World& w = world();
    FindControllers(w, gameController, systemController, gameSoundController);
}

// Needs the controllers from Awake only later, at taps. Clearing the list first keeps a second run
// from entering the ovens twice.
void ThePanController::Start() {
    const engine::World& w = world();
    // The fit-out has hidden the ovens this level does not have; the finders skip them.
    allOvens.clear();
    for (engine::GameObject* o : w.FindGameObjectsWithTag("Oven")) allOvens.push_back(o->ref());
    currentOven = TaggedRef(w, "Oven");
    // A scene that names no bin for the pan: the kitchen's trash bin, so thrown pizzas still fly.
    if (!binAnimation)
        if (engine::GameObject* bin = w.Find("TrashBin")) binAnimation = bin->GetComponentRef<engine::AnimationPlayer>();
    // A pan that already has a pizza in the scene keeps it; a second child would not be reached
    // through pizza().
    if (!pizza()) DefaultPizzaDough();
}

// Taps come before the flight, so a pizza thrown by this frame's double tap also takes its first
// step in this frame.
void ThePanController::Update() {
    PlayerPlateTouch();
    if (isBin) AnimateBinProduct();
}

// A child already marked for destruction is passed over, so a dying pizza never counts as the one
// on the pan.
engine::GameObject* ThePanController::pizza() const {
    for (const engine::ObjRef& child : transform().children())
        if (child && !child->isDestroying()) return child.get();
    return nullptr;
}

// Gives the tap helper three actions: first tap, second tap of a pair, and a first tap left alone.
// With the delay of 0.17, taps at 1.00 s and 1.10 s form a pair. DisableTrash makes the test in
// the first two fail, so nothing is thrown, while the single tap does not read it and can still
// send a pizza to the oven.
void ThePanController::PlayerPlateTouch() {
    const engine::World& w = world();
    const auto mine = [&] { return !DisableTrash && IsKitchenHit(KitchenHit(w, tap_.x, tap_.y), gameObject(), "Pan"); };
    tap_.Step(
        w, delay, doubleTabTime, one_click,
        [&] {
            if (mine() && pizza()) panClicked = true;
        },
        [&] {
            // The second tap of a quick pair: both on the pan throw a sauced pizza away.
            if (mine() && panClicked) {
                // Cleared even when nothing is thrown, so the next throw needs two new taps. A
                // plain dough without sauce stays on the pan.
                panClicked = false;
                if (pizza() && isSauceFull) BinPan();
            }
        },
        [&] { singleTap(); });
}

void ThePanController::singleTap() {
    engine::World& w = world();
    // The single tap, on the ray of the first.
    if (IsKitchenHit(KitchenHit(w, tap_.x, tap_.y), gameObject(), "Pan")) {
        panClicked = false;
        // Cheese alone decides: a pizza with only sauce pulses. A pizza with cheese that finds no
        // free oven stays where it is and does not pulse either, as the branches exclude each
        // other.
        if (pizza() && isCheeseFull) MovePizzaForBaking();
        else if (pizza()) PlateClickedAnimate();
        else Log("Pan: no pizza on the pan");
    }
}

void ThePanController::PlateClickedAnimate() {
    if (isCustomer) return;
    if (auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr)
        StartRoutine(gc->animatePan(gameObjectRef()));
}

// Starts the flight to the trash and readies the pan for the next pizza. The sauce test lies with
// the double tap, so a call by name throws a plain dough too.
void ThePanController::BinPan() {
    engine::GameObject* thrown = pizza();
    if (!thrown) {
        Log("Pan: no pizza to throw away");
        return;
    }
    // Only one thrown pizza flies at a time: one still on its way goes at once.
    if (engine::GameObject* earlier = trashedPizza_.get()) world().Destroy(earlier);
    isBin = true;
    trashedPizza_ = thrown->ref();
    // The coins leave the pan with the pizza: with 30 on the pan, 30 goes to trashedValue_ and the
    // fresh dough starts at 0.
    trashedValue_ = productValue;
    productValue = 0;
    // Must come before DefaultPizzaDough: while the thrown pizza is still a child, pizza() would
    // return it instead of the fresh dough.
    thrown->transform.SetParent(nullptr, true);

    if (binAnimation) binAnimation->Play();
    if (auto* sound = gameSoundController ? gameSoundController->GetComponent<GameSoundController>() : nullptr)
        sound->TrashBinSound();
    if (TheLevelManager::_subGoals_ID == kSubGoalNothingTrashed)
        if (auto* ui = systemController ? systemController->GetComponent<TheMainUISystem>() : nullptr) ui->TrashLose();
    FreeThePan();
    DefaultPizzaDough();
}

// One step of the flight per frame while isBin is set. On arrival the flag, the object and both
// slots are cleared together, so the next throw starts from an empty state.
void ThePanController::AnimateBinProduct() {
    engine::World& w = world();
    engine::GameObject* thrown = trashedPizza_.get();
    if (!thrown || !binAnimation) {
        // Nothing left to fly, or nowhere to fly to: the pizza goes at once.
        if (thrown) w.Destroy(thrown);
        isBin = false;
        trashedPizza_ = {};
        trashedValue_ = 0;
        return;
    }
    // Worked out from the present z, so it adds up: from 0 the pizza goes to -0.1, then -0.2, and
    // to about -1 after ten frames, whatever the frame rate.
    const float z = thrown->transform.position().z - kTrashZStep;
    if (FlightStep(w, *thrown, binAnimation->gameObject(), kTrashSpeed, true, z)) {
        isBin = false;
        w.Destroy(thrown);
        trashedPizza_ = {};
        trashedValue_ = 0;
    }
}

// Takes the first free oven in list order. When all are full, currentOven keeps its old value, so
// a caller must still test that oven itself.
void ThePanController::FreeOven() {
    for (const engine::ObjRef& o : allOvens) {
        // An oven hidden since the scene started is not in this kitchen either.
        if (!o || !o->activeInHierarchy()) continue;
        const auto* oven = o->GetComponent<TheStoveController>();
        if (oven && !oven->isStoveFull) {
            currentOven = o;
            return;
        }
    }
}

// All tests come before the first change, so a refused move leaves the pizza, its coins and its
// toppings on the pan.
void ThePanController::MovePizzaForBaking() {
    engine::World& w = world();
    FreeOven();
    engine::GameObject* ovenObj = currentOven.get();
    auto* oven = ovenObj ? ovenObj->GetComponent<TheStoveController>() : nullptr;
    if (!oven) {
        Log("Pan: no oven for the pizza");
        return;
    }
    // The full test is needed although FreeOven has just run, since with no free oven the slot may
    // still name a full one.
    if (oven->isStoveFull || TapRefused(w, TapGate::PanToOven)) return;
    engine::GameObject* baking = pizza();
    auto* product = baking ? baking->GetComponent<TheProductController>() : nullptr;
    if (!product) {
        Log("Pan: no pizza to bake");
        return;
    }

    if (auto* sound = gameSoundController ? gameSoundController->GetComponent<GameSoundController>() : nullptr)
        sound->FryingSound();
    // The once-guard of the tutorial step that explains the oven.
    if (pref::Read(w.prefs, pref::kTutu_Active2) != pref::kActive) {
        if (auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr)
            StartRoutine(gc->PizzaGameTutorial03());
        // Written whether or not a game controller was there to start the routine, so the step is
        // tried only once.
        pref::Write(w.prefs, pref::kTutu_Active2, pref::kActive);
    }

    // The pizza goes before the oven's own child, so it is the oven's first child.
    baking->transform.SetParent(ovenObj, true);
    baking->transform.SetAsFirstSibling();
    const engine::Vec3 at = ovenObj->transform.position();
    baking->transform.SetPosition({at.x + kInOven.x, at.y + kInOven.y, at.z});
    // Set after the new parent, because a local scale is relative to the oven and no longer to the
    // pan.
    baking->transform.localScale = {0.5f, 0.5f, 0.5f};

    // Marked full before the baking starts, so the next FreeOven already passes this oven over.
    oven->isStoveFull = true;
    // The routine is started on the pizza's component, not on the pan, and gets handles to both
    // objects rather than bare pointers.
    product->StartRoutine(TheStoveController::BakeRawPizza(baking->GetComponentRef<TheProductController>(),
                                                           ovenObj->GetComponentRef<TheStoveController>()));

    // Moves the coins rather than copying them: 40 on the pan raises the oven's value by 40 and
    // leaves 0 for the next dough.
    oven->productValue += productValue;
    productValue = 0;
    FreeThePan();
    DefaultPizzaDough();
}

// Does not look whether a pizza is already there, so callers empty the pan first. Without a
// template the pan stays empty.
void ThePanController::DefaultPizzaDough() {
    const engine::GameObject* dough = pizzaDough.get();
    if (!dough) {
        Log("Pan: no dough template");
        return;
    }
    engine::GameObject& fresh = world().Instantiate(*dough, kDoughPosition, {}, &gameObject());
    fresh.transform.localScale = {1, 1, 1};
    fresh.transform.SetPosition(kDoughPosition);
}

// Removes the pizza and its coins only; it neither clears the topping flags nor lays a fresh
// dough.
void ThePanController::DestroyPlate() {
    if (engine::GameObject* first = pizza()) world().Destroy(first);
    productValue = 0;
}

// Leaves productValue alone, so callers that send a pizza away zero the coins themselves.
void ThePanController::FreeThePan() {
    isSauceFull = isCheeseFull = false;
    isChickenFull = isMeatFull = isPrownsFull = isSausageFull = false;
    isVegetableFull = isOlivesFull = isMushroomFull = false;
}

// Describes the pizza on the pan, with thrownValue apart for the one in flight. A heldProductID of
// 0 covers both an empty pan and a child without a product.
void ThePanController::Report(nlohmann::json& out) const {
    const engine::GameObject* p = pizza();
    const auto* product = p ? p->GetComponent<TheProductController>() : nullptr;
    out["heldProductID"] = product ? product->productID : 0;
    out["productValue"] = productValue;
    out["toppings"] = {{"sauce", isSauceFull},         {"cheese", isCheeseFull},     {"chicken", isChickenFull},
                       {"meat", isMeatFull},           {"prawns", isPrownsFull},     {"sausage", isSausageFull},
                       {"vegetables", isVegetableFull}, {"olives", isOlivesFull},    {"mushrooms", isMushroomFull}};
    out["flags"] = {{"isBin", isBin}, {"DisableTrash", DisableTrash}, {"one_click", one_click},
                    {"panClicked", panClicked}};
    out["currentOven"] = currentOven ? currentOven->name : "";
    out["thrownValue"] = trashedValue_;
}

}  // namespace game
