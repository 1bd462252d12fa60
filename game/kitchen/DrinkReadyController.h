#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// A dispenser's ready slot: it holds the poured drink (a copy of the slot, its first child)
// and a tap serves it to the customer who should get it.
class DrinkReadyController : public engine::Behaviour<DrinkReadyController> {
public:
    int productID = 0;  // the drink waiting here; 0 when none
    engine::ObjRef gameController, systemController;
    int productValue = 0;     // coins of the drink waiting here
    bool isCustomer = false;  // its drink flies to its customer
    engine::ObjRef correctCustomer;
    engine::ObjRef coke, curCustomer;  // the flying drink and its receiver, taken at the serve
    bool tempFlag = false;
    float coinPercent = 0;  // the last tip

    void Awake() override;
    void Update() override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;

    void managePlayerTouch();
    void DeliverSoftDrink();
    void AnimateProduct();
    void GoalScore();
    void ProductValue(int value) { productValue += value; }

private:
    void free();
};

}  // namespace game
