/*
 * Carries a kitchen item from its creation through cooking to burning. On creation the item picks
 * its station by product ID and reads its coin value from the preferences; at the start, an item
 * that needs cooking launches one routine. That routine drives two progress values, first cooking
 * and then burning, from 0 to 1 and copies the stage into the station's flags. TheStoveController
 * draws its bar from the two values and chooses between plate and trash by the flags, so values
 * and flags have to change in step.
 */
#include "game/kitchen/TheProductController.h"

#include <nlohmann/json.hpp>

#include "engine/core/ArtNames.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/common/PrefKeys.h"
#include "game/common/ProductTable.h"
#include "game/kitchen/CookTiming.h"
#include "game/kitchen/TaggedRef.h"
#include "engine/render/Renderers.h"
#include "game/common/Restaurants.h"
#include "game/progression/TheLevelManager.h"
#include "game/kitchen/TheIngredientController.h"
#include "game/kitchen/TheStoveController.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"

namespace game {

void TheProductController::References(engine::RefVisitor& v) {
    v(burnedSmoke);
    v(currentStove);
    v(gameController);
    v(gameSoundController);
    v(systemController);
}

// Names the looks of both lists whatever the restaurant is, although showStage draws from just one
// of them.
void TheProductController::ArtNames(engine::ArtNameSink& out) const {
    for (const engine::Material& m : productStages) out.Sprite(m.name);
    out.Sprites(donutProductStages);
}

void TheProductController::Awake() {
    engine::World& w = world();
    FindControllers(w, gameController, systemController, gameSoundController);

    // The bins point their slot at the receiving station before they create the item.
    switch (productID) {
        case kBurgerID:
        case kKebabID: currentStove = TheIngredientController::currentStove; break;
        case kHotDogID:
        case kSausageID: currentStove = TheIngredientController::sausageStove; break;
        case kDonutID: currentStove = TheIngredientController::currentFryer; break;
        default: break;
    }
    // Read now, while the copy still carries its clone name: a later rename changes nothing.
    coinValue = pref::Read(w.prefs, pref::CloneCoin(gameObject().name));
}

void TheProductController::Start() {
    if (needProcess) StartRoutine(processRawIngredient());
}

namespace {

// The look of a grill or fryer item at a stage: a material in the burger restaurant, a
// sprite in the donut restaurant.
void showStage(TheProductController& p, std::size_t stage) {
    engine::GameObject& o = p.gameObject();
    const std::optional<Restaurant> restaurant = ActiveRestaurant(p.world());
    if (restaurant == Restaurant::Burger) {
        auto* mesh = o.GetComponent<engine::MeshRenderer>();
        // A list too short for the stage leaves the present look in place and logs it, so an item
        // without burnt art still burns.
        if (mesh && stage < p.productStages.size()) mesh->material = p.productStages[stage];
        else p.Log(o.name + ": no look for stage " + std::to_string(stage));
    } else if (restaurant == Restaurant::Donut) {
        auto* sprite = o.GetComponent<engine::SpriteRenderer>();
        if (sprite && stage < p.donutProductStages.size()) sprite->sprite = p.donutProductStages[stage];
        else p.Log(o.name + ": no look for stage " + std::to_string(stage));
    } else {
        p.Log("Scene Exception!");
    }
}

}  // namespace

// Cooks the item on its station, then lets it burn; the station's flags follow. Ends when
// the item leaves the station.
engine::Routine TheProductController::processRawIngredient() {
    engine::World& w = world();
    // Looked up afresh at each use, because the station can go away while the routine waits
    // between frames.
    const auto stove = [this]() -> TheStoveController* {
        return currentStove ? currentStove->GetComponent<TheStoveController>() : nullptr;
    };
    // The station's flags follow the item; an item on no station still cooks and burns.
    const auto flags = [&](bool processing, bool processed, bool burnt) {
        if (TheStoveController* s = stove()) {
            s->isProcessing = processing;
            s->isProcessed = processed;
            s->isOverburned = burnt;
        }
    };
    // Moved off or thrown away this frame: the station is no longer this item's.
    const auto gone = [this] { return gameObject().isDestroying(); };
    auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr;
    auto* sound = gameSoundController ? gameSoundController->GetComponent<GameSoundController>() : nullptr;

    flags(true, false, false);
    const std::string& name = gameObject().name;
    // The match is on the exact name. An item with another name keeps the processTime it already
    // has, 7 unless something set it.
    if (name == "Ingredient_Kebab") processTime = pref::Read(w.prefs, pref::kKebabTime);
    else if (name == "Ingredient_Sausage") processTime = pref::Read(w.prefs, pref::kHotDogTime);
    else if (name == "Ingredient_Donut") processTime = pref::Read(w.prefs, pref::kDonutTime);
    // Fixed once, before cooking begins: a change to the station's burn timer while this item
    // cooks affects the next item, not this one.
    const float burnTime = stove() ? stove()->grillBurnTimer : TheStoveController::kBurnSeconds;
    _processingTiming = 0;
    while (_processingTiming < 1) {
        _processingTiming = AdvanceProgress(_processingTiming, w.time.deltaTime, processTime);
        co_await engine::NextFrame();
        // Leaving here matters for the next item: DestroyStove has already cleared the flags, and
        // going on would mark an emptied station as processed.
        if (gone()) co_return;
    }

    flags(false, true, false);
    if (sound) sound->ProductReadySound();
    showStage(*this, 1);
    const std::optional<Restaurant> restaurant = ActiveRestaurant(w);
    if (restaurant == Restaurant::Burger && gc) StartRoutine(gc->GameTutorial03());
    else if (restaurant == Restaurant::Donut && gc) gc->DonutGameTutorial02();
    // The cooked item starts burning at once, while it can still be picked up. _processingTiming
    // stays at 1 or just above, and the first burning step is what turns the station's bar over to
    // its burning look.
    _burningTiming = 0;
    while (_burningTiming < 1) {
        _burningTiming = AdvanceProgress(_burningTiming, w.time.deltaTime, burnTime);
        co_await engine::NextFrame();
        if (gone()) co_return;
    }

    // isProcessed stays true beside isOverburned. The station's tap handling tests both, so from
    // here a tap sends the item to the trash instead of a plate.
    flags(false, true, true);
    if (sound) sound->BurningSound();
    if (restaurant == Restaurant::Burger && gc) StartRoutine(gc->GameTutorial07());
    if (engine::GameObject* smokeTemplate = burnedSmoke ? &burnedSmoke->gameObject() : nullptr) {
        const engine::Vec3 here = transform().position();
        engine::GameObject& smoke = w.Instantiate(*smokeTemplate, here, {-90, 0, 0});
        smoke.transform.SetParent(&gameObject(), true);
        // The field held the template until now; from here it refers to the live smoke, which
        // hangs on the item and moves with it. It is null if the copy has no particle system,
        // hence the second test.
        burnedSmoke = smoke.GetComponentRef<engine::ParticleSystem>();
        if (burnedSmoke) burnedSmoke->Play();
    }
    showStage(*this, 2);
    // One burnt item is enough to lose this sub-goal; under another sub-goal nothing is reported
    // here.
    if (TheLevelManager::_subGoals_ID == kSubGoalNothingBurnt)
        if (auto* ui = systemController ? systemController->GetComponent<TheMainUISystem>() : nullptr) ui->FireLose();
}

// Cooking progress is left out because the station reports it for the item it holds.
void TheProductController::Report(nlohmann::json& out) const {
    out["productID"] = productID;
    out["coinValue"] = coinValue;
}

}  // namespace game
