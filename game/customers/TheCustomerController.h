#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Animation.h"
#include "engine/render/Material.h"
#include "game/common/SessionState.h"

namespace game {

// One customer: walks in, sits, shows its order and a patience bar that drains through
// green, yellow and red, takes its dishes, pays, and leaves happy or angry.
class TheCustomerController : public engine::Behaviour<TheCustomerController> {
public:
    float customerWaitDuration = 30;
    int mySeat = 0;
    engine::Vec3 destination;
    float currentcustomerWaitingTime = 0;
    std::string customerName;
    bool isCustomerGetProduct = false;
    bool isOnSeat = false;
    bool isLikeChanceAlive = true;
    engine::ObjRef framePosition;
    engine::ObjRef waitingBarBG;
    engine::ObjRef waitingBarUI;
    engine::ObjRef customerFrame;
    engine::ObjRef likeThumb;
    int layerNumber = 0;
    std::vector<engine::ObjRef> availableProducts;
    static inline int& unlockedProductLength = Session().unlockedProductLength;
    int orderSize = 1;
    engine::ObjRef coinImg;
    engine::ObjRef coinScore;
    engine::ObjRef dishImg;
    engine::ObjRef likeImg;
    engine::ObjRef gameController;
    bool waitingBarFlag = false;
    std::vector<int> customerOrders;
    int totalOrders = 0;
    bool isLeaving = false;
    bool isCorrect = false;
    engine::Vec3 startingPosition;
    int tempTotalOrders = 0;
    engine::ObjRef systemController;
    engine::ObjRef gameSoundController;
    engine::CompRef<engine::Animator> characterAnimation;
    engine::Vec3 tempWaitingBarScale;
    engine::Vec3 tempWaitingBarPosition;
    float tempWaitingTime = 0;
    bool tempLayerBool = false;
    int tempOrginalLayer = 0;
    float speed = 3;
    float timeVariance = 0;
    bool sadBool = false;
    bool angryBool = false;
    bool tempcheck = false;
    bool check2 = false;
    bool boolFlag = false;
    bool leaveBool = false;
    // The mood of the leave that has begun ("happy" or "angry"); empty while not leaving.
    // A customer leaves once: later calls of Leave change nothing.
    std::string leavingMood;

    // --- the order catalogue's templates, indexed by upgrade level - 1
    std::vector<engine::ObjRef> burgerProducts;
    std::vector<engine::ObjRef> burgerTomatoProducts;
    std::vector<engine::ObjRef> burgerCheeseProducts;
    std::vector<engine::ObjRef> burgerFullProducts;
    std::vector<engine::ObjRef> colaProducts;
    std::vector<engine::ObjRef> hotdogProducts;
    std::vector<engine::ObjRef> hotdogKetchupProducts;
    std::vector<engine::ObjRef> donutProducts;
    std::vector<engine::ObjRef> chocoDonutProducts;
    std::vector<engine::ObjRef> chocoSprinkDonutProducts;
    std::vector<engine::ObjRef> strawDonutProducts;
    std::vector<engine::ObjRef> strawSprinkDonutProducts;
    std::vector<engine::ObjRef> shakeProducts;
    std::vector<engine::ObjRef> shakeFruitProducts;
    std::vector<engine::ObjRef> shakeWaferProducts;
    // 24 each: 0-2 the plain pizza by topping level, 3i + V variant i at vegetable level V + 1
    std::vector<engine::ObjRef> chickenPizzaProducts;
    std::vector<engine::ObjRef> sausagePizzaProducts;
    std::vector<engine::ObjRef> prownsPizzaProducts;
    std::vector<engine::ObjRef> meatPizzaProducts;
    std::vector<engine::ObjRef> softDrinkProducts;

    // --- order drawing scratch
    std::vector<engine::Vec3> orderPosition;
    engine::ObjRef productImage;
    engine::Material lastMaterial;

    void Awake() override;  // creation step
    void Update() override;
    void OnDestroy() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;

    void Init();
    engine::Routine goToSeat();
    engine::Routine waitingBar();
    engine::Routine Leave(std::string mood);
    engine::Routine FuncAnim();
    void SetCustomerLayers(int mode);

    // --- the order
    void OrderSize();
    void unlockedProducts();
    void CustomerOrders();
    void ProductLevel();
    void DonutProductLevel();
    void PizzaProductLevel();

    // --- serving
    bool CheckOrder(int id);
    bool GetOneProduct(int id);
    void CorrectOrder(int id);
    void AnimateCoin();
    void FullWatingBar();

private:
    // Longest the happy reaction may take before the customer walks out regardless.
    static constexpr double kHappyReactionLimit = 2.0;
    engine::Routine walkOut();
    bool walkingOut_ = false;
    void spawnOrderIcon(const engine::GameObject& templ, int slot, int drawn, const engine::Vec3& position);
};

}  // namespace game
