#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Animation.h"
#include "engine/render/Material.h"

namespace game {

// What a dish, drink, raw item or order icon is: its product ID, its coin value, its looks
// by stage, and whether it has to cook.
class TheProductController : public engine::Behaviour<TheProductController> {
public:
    // Burger restaurant looks by stage. Grill items: 0 raw, 1 cooked, 2 burnt. Bun dishes:
    // 1 with patty or sausage, 2 with tomato or ketchup, 3 with cheese, 4 with both.
    std::vector<engine::Material> productStages;
    // Donut and pizza restaurant looks (sprite names) by stage or by upgrade level.
    std::vector<std::string> donutProductStages;
    bool needProcess = false;
    int productID = 0;
    int coinValue = 0;
    engine::CompRef<engine::ParticleSystem> burnedSmoke;
    engine::ObjRef currentStove;
    engine::ObjRef gameController;
    engine::ObjRef gameSoundController;
    engine::ObjRef systemController;
    float _processingTiming = 0;
    float _burningTiming = 0;
    float processTime = 7;

    void Awake() override;  // creation
    void Start() override;  // set-up
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;
    void ArtNames(engine::ArtNameSink& out) const override;

    engine::Routine processRawIngredient();
};

}  // namespace game
