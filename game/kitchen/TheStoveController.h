#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Animation.h"
#include "engine/render/Material.h"

namespace game {

class TheProductController;

// A cooking station: patty grill ("Stove"), sausage grill ("S_Stove"), donut fryer ("Fryer")
// or pizza oven ("Oven"). It holds one item as its first child; the item's own cooking
// routine sets the flags, the station shows the timer bar, moves a cooked item to a plate or
// tray and sends a burnt one to the trash.
class TheStoveController : public engine::Behaviour<TheStoveController> {
public:
    bool isStoveFull = false;
    static constexpr float kBurnSeconds = 5;
    float grillBurnTimer = kBurnSeconds;  // seconds from cooked to burnt
    bool isProcessed = false;
    bool isOverburned = false;
    bool isProcessing = false;
    bool isCustomer = false;  // the oven's pizza flies to a customer
    std::vector<engine::ObjRef> allPlates;
    engine::ObjRef currentKekab_SausageFreePlate;
    engine::ObjRef systemController, gameController, gameSoundController;
    bool isBin = false;  // the item flies to the trash
    std::vector<engine::ObjRef> allHotDogPlates;
    engine::CompRef<engine::AnimationPlayer> binAnimation;
    engine::ObjRef stoveProcessBar;
    std::vector<engine::Material> barMaterials;  // [0] cooking, [1] burning
    int productValue = 0;
    bool tempBurn = false, tempFinish = false, tempBoostAnim = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;
    void ArtNames(engine::ArtNameSink& out) const override;

    void ProcessTimeBar(int x);
    void PlayerPlateTouch();
    void MoveToPlate();
    void MoveToTrash();
    void FindKekabFreeBun();
    void FindSausageFreeBun();
    void FindDonutFreeTray();
    void DestroyStove();
    void AnimateBinProduct();
    void FullProductValue(int value) { productValue += value; }

    // --- the pizza oven (tag "Oven"). The pizza is the oven's first child, before the oven's
    // own fixed child; the pan puts it in and starts BakeRawPizza on it. The station's frame
    // calls AnimatePlateDelivery while isCustomer is set; its tap handler ignores an oven's
    // taps while isCustomer or isBin, serves a baked pizza with CustomerPizzaDelivery, and
    // runs EmptyBurntOven before MoveToTrash for a burnt one.
    std::vector<std::string> OvenStatusSprites;  // oven levels 1 to 3, each Empty, Cooking, Burn
    engine::ObjRef correctCustomer;              // who gets the pizza in flight
    std::vector<engine::ObjRef> availableCustomers;
    float coinPercent = 0;  // the tip computed at the last scoring

    void OvenStatusCondition(std::string_view status);  // "Empty", "Cooking" or "Burn"
    void CustomerPizzaDelivery();
    void AnimatePlateDelivery();
    void GoalScore();
    void EmptyBurntOven();  // a tapped burnt pizza: status "Empty", drawn above the kitchen
    // Bakes the pizza in the oven, then lets it burn while the oven stays occupied. Started
    // on the pizza's product, so it ends when the pizza goes.
    static engine::Routine BakeRawPizza(engine::CompRef<TheProductController> pizza,
                                        engine::CompRef<TheStoveController> oven);
    // --- end of the pizza oven

private:
    void showBarIcons(bool cooking, bool burning) const;
};

// The "_Cutoff" of a timer bar at this progress (0 to 1).
inline float BarCutoff(float progress) { return progress / 1.26f + 0.23f; }

}  // namespace game
