#include "game/kitchen/TheProductController.h"

#include <nlohmann/json.hpp>

#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/common/PrefKeys.h"
#include "game/kitchen/CookTiming.h"
#include "game/kitchen/TheIngredientController.h"

namespace game {

void TheProductController::References(engine::RefVisitor& v) {
    v(burnedSmoke);
    v(currentStove);
    v(gameController);
    v(gameSoundController);
    v(systemController);
}

void TheProductController::Awake() {
    engine::World& w = world();
    auto refOf = [&](std::string_view tag) {
        engine::GameObject* o = w.FindWithTag(tag);
        return o ? o->ref() : engine::ObjRef{};
    };
    gameController = refOf("GameController");
    gameSoundController = refOf("GameSound");
    systemController = refOf("SystemController");

    // The bins point their slot at the receiving station before they create the item.
    switch (productID) {
        case 1:
        case 2: currentStove = TheIngredientController::currentStove; break;
        case 3:
        case 4: currentStove = TheIngredientController::sausageStove; break;
        case 10: currentStove = TheIngredientController::currentFryer; break;
        default: break;
    }
    // Read now, while the copy still carries its clone name: a later rename changes nothing.
    coinValue = pref::Read(w.prefs, pref::CloneCoin(gameObject().name));
}

void TheProductController::Start() {
    if (needProcess) StartRoutine(processRawIngredient());
}

// Cooking progress only; the station's flags, the burning and the looks come with the
// grills, fryers and ovens.
engine::Routine TheProductController::processRawIngredient() {
    engine::World& w = world();
    const std::string& name = gameObject().name;
    if (name == "Ingredient_Kebab") processTime = pref::Read(w.prefs, pref::kKebabTime);
    else if (name == "Ingredient_Sausage") processTime = pref::Read(w.prefs, pref::kHotDogTime);
    else if (name == "Ingredient_Donut") processTime = pref::Read(w.prefs, pref::kDonutTime);
    _processingTiming = 0;
    while (_processingTiming < 1) {
        _processingTiming = AdvanceProgress(_processingTiming, w.time.deltaTime, processTime);
        co_await engine::NextFrame();
    }
}

void TheProductController::Report(nlohmann::json& out) const {
    out["productID"] = productID;
    out["coinValue"] = coinValue;
}

}  // namespace game
