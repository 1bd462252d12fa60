#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// One shake glass beside the juicer: it holds a shake (its first child) that the juicer
// pours and the bowls top, and a tap serves it to the customer who should get it.
class ShakeController : public engine::Behaviour<ShakeController> {
public:
    engine::ObjRef gameController, systemController;
    bool isShakeFull = false;  // the glass holds a shake
    bool isFruit = false;
    bool isWafer = false;
    bool isCustomer = false;  // its served shake flies to its customer
    int productValue = 0;     // coins of the shake in the glass: shake plus toppings
    engine::ObjRef coke, curCustomer;  // the flying shake and its receiver, taken at the serve
    engine::ObjRef correctCustomer;    // the receiver chosen at the serve
    bool tempFlag = false;             // the flight holds its shake and receiver
    float coinPercent = 0;             // the last tip
    // Coins of the flying shake. It leaves the glass when served, so a shake poured into the
    // glass meanwhile keeps its own value and takes the toppings.
    int flyingValue = 0;

    void Awake() override;
    void Update() override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;

    void managePlayerTouch();
    void DeliverShake();
    void AnimateProduct();
    void GoalScore();
    void ProductValue(int value) { productValue += value; }

    // The shake the glass holds (not one that flies), or null.
    engine::GameObject* shake() const;

private:
    void endFlight();
};

}  // namespace game
