#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Animation.h"
#include "game/kitchen/DoubleTap.h"

namespace game {

// A burger plate, hot-dog plate or donut tray: holds the dish being assembled as its child,
// serves it on a single tap and throws it away on a quick double tap.
class ThePlateController : public engine::Behaviour<ThePlateController> {
public:
    // The dish's contents; what each means depends on the kind of plate (bun, patty or
    // sausage, toppings; on a tray: donut, strawberry glaze, glazed, sprinkles).
    bool isBunFull = false;
    bool isKekabFull = false;
    bool isTopping_A_Full = false;
    bool isTopping_B_Full = false;
    bool isCustomer = false;    // a dish flies to its customer
    bool DisableTrash = false;  // the double tap throws nothing away
    int productValue = 0;       // coins of the dish on the plate
    engine::CompRef<engine::AnimationPlayer> binAnimation;  // the trash bin; where thrown dishes fly
    float delay = 0.17f;        // seconds a first tap waits for a second
    bool isBin = false;         // a dish flies to the trash
    engine::ObjRef gameController, systemController, gameSoundController;
    double doubleTabTime = 0;
    bool one_click = false;
    bool plateClicked = false;
    bool hotdogPlateClicked = false;
    engine::ObjRef correctCustomer;
    float coinPercent = 0;

    void Awake() override;
    void Update() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;

    void ProductValue(int value) { productValue += value; }
    void PlayerPlateTouch();
    void PlateClickedAnimate();
    void BinPlate();
    void CustomerPlateDelivery();
    void GoalScore();
    void DestroyPlate();
    void AnimatePlateDelivery();
    void AnimateBinProduct();

    // The dish being assembled on the plate: its first child that is not already flying to
    // a customer or the trash, or null.
    engine::GameObject* dish() const;

private:
    void singleTap();  // the waiting first tap's action, on its own ray
    DoubleTap tap_;
    // A dish in flight leaves the plate free for the next one: it takes its own product ID
    // and coins along, so nothing done to the next dish changes what is served or scored.
    engine::ObjRef servedDish_;
    int servedID_ = 0;
    int servedValue_ = 0;
    engine::ObjRef trashedDish_;
};

}  // namespace game
