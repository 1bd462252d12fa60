#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Stopwatch.h"
#include "engine/render/Animation.h"

namespace game {

// Conducts a restaurant's level scene: set-up and fit-out, spawning customers into free
// seats, choosing who receives a finished dish, the passing cars and the lollipop button.
class TheGameController : public engine::Behaviour<TheGameController> {
public:
    // --- scene data and spawn state
    std::vector<engine::ObjRef> customers;  // customer templates; the name identifies the look
    std::vector<bool> availableSeatForCustomers;  // true = free
    std::vector<engine::Vec3> seatPositions;
    std::vector<engine::ObjRef> currentCustomers;  // spawned and not yet leaving, in spawn order
    std::vector<engine::ObjRef> requiredCustomer;  // candidate receivers of one dish
    int delay = 3;
    bool canCreateNewCustomer = false;
    engine::ObjRef lowest;
    static inline int sCount = 0;  // one-item orders so far
    engine::ObjRef systemController;
    engine::ObjRef gameSoundController;
    std::vector<engine::CompRef<engine::AnimationPlayer>> carAnims;
    engine::CompRef<engine::ParticleSystem> loliParticles;
    int carNum = 0;
    int temp = 0;
    std::vector<int> freeSeatIndex;
    float min = 100;
    bool isCustomerOnSeat = false;

    // --- life cycle
    void Awake() override;   // scene set-up
    void Start() override;   // the start sequence
    void Update() override;  // the spawn step
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;

    // --- spawning
    int monitorAvailableSeats();
    void CreateCustomer(int seatPos);
    bool CheckSameLookingCustomer(int index);
    engine::Routine reactiveCustomerCreation();

    // --- serving and boosts
    void customerBasedOnWaitingTime();
    void CarAnimations();
    void LoliPop();

    // --- restaurant fit-out, by scene
    void unlockedProducts();
    void UpgradeLeveloftheBurgerGame();
    void unlockedDonutProducts();
    void UpgradeLeveloftheDonutGame();
    void unlockedPizzaProducts();
    void UpgradeLevelofthePizzaGame();

    // --- first-level tutorials
    engine::Routine GameTutorial();
    engine::Routine DonutGameTutorial();
    engine::Routine PizzaGameTutorial();

private:
    engine::Routine startSequence();
    void sizeCamera();
    bool sceneDataUsable_ = true;  // false when set-up found the scene data unusable
    bool carsUsable_ = true;
};

}  // namespace game
