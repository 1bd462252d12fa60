#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"

namespace game {

// The cola machine: a tap serves the first full glass to the customer who should get a cola.
class TheGlassController : public engine::Behaviour<TheGlassController> {
public:
    std::vector<engine::ObjRef> allGlasses;  // the glasses tagged "Glass" at creation, in search order
    engine::ObjRef currentGlass;
    engine::ObjRef gameController;
    std::vector<engine::Material> machineUpgrades;  // the machine's looks for levels 1 to 3
    engine::ObjRef prod;             // the cola of the last serve
    engine::ObjRef correctCustomer;  // its receiver

    void Awake() override;
    void Update() override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;

    void UpgradeCheck();
    void managePlayerTouch();
    void GlassStatus();
    void DeliverCoffee();
};

}  // namespace game
