#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Animation.h"
#include "game/kitchen/DoubleTap.h"
#include "game/common/SessionState.h"

namespace game {

// The pizza pan: holds the pizza under construction as its first child. The topping bins
// set its flags and add their coins; a single tap moves a pizza with cheese into the first
// free oven, a quick double tap throws a sauced pizza into the trash. Either way a fresh
// dough takes its place at once.
class ThePanController : public engine::Behaviour<ThePanController> {
public:
    // The pizza's toppings, cleared whenever the pizza leaves the pan.
    bool isSauceFull = false, isCheeseFull = false;
    bool isChickenFull = false, isMeatFull = false, isPrownsFull = false, isSausageFull = false;
    bool isVegetableFull = false, isOlivesFull = false, isMushroomFull = false;
    bool isCustomer = false;    // while true a single tap on a dough does not pulse the pan
    bool DisableTrash = false;  // the double tap throws nothing away; every topping clears it
    int productValue = 0;       // coins of the pizza on the pan
    engine::CompRef<engine::AnimationPlayer> binAnimation;  // the trash bin; where thrown pizzas fly
    engine::ObjRef pizzaDough;  // template of the fresh dough
    float delay = 0.17f;        // seconds a first tap waits for a second
    bool isBin = false;         // a thrown pizza flies to the trash
    std::vector<engine::ObjRef> allOvens;  // every object tagged "Oven" at scene start
    static inline engine::ObjRef& currentOven = Session().currentOven;  // the oven that gets the next pizza
    engine::ObjRef gameController, systemController, gameSoundController;
    double doubleTabTime = 0;   // game time of the last first tap
    bool one_click = false;     // a first tap waits for a second
    bool panClicked = false;    // the waiting first tap hit this pan while it held a pizza

    void Awake() override;
    void Start() override;
    void Update() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;

    void ProductValue(int value) { productValue += value; }
    bool anyMeat() const { return isChickenFull || isMeatFull || isPrownsFull || isSausageFull; }

    void PlayerPlateTouch();
    void BinPan();
    void MovePizzaForBaking();
    void FreeOven();
    void DefaultPizzaDough();
    void PlateClickedAnimate();
    void AnimateBinProduct();
    void DestroyPlate();
    void FreeThePan();  // clears the nine topping flags

    // The pizza under construction: the pan's first child, or null.
    engine::GameObject* pizza() const;
    // The thrown pizza still on its way to the trash, or null.
    engine::GameObject* trashedPizza() const { return trashedPizza_.get(); }

private:
    void singleTap();  // the waiting first tap's action, on its own ray
    DoubleTap tap_;
    // A thrown pizza leaves the pan for a slot of its own with its own coins, so the fresh
    // dough's toppings and coins stay on the pan and its arrival removes only itself.
    engine::ObjRef trashedPizza_;
    int trashedValue_ = 0;
};

}  // namespace game
