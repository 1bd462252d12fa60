#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// The level interface: counters, countdown, goals and the level-end panels. This holds the
// counters the customers and the spawn step use; the goals and panels come with scoring.
class TheMainUISystem : public engine::Behaviour<TheMainUISystem> {
public:
    TheMainUISystem() { updateSlot = -1; }  // runs before the spawn step every frame

    float currentCoins = 0;
    float currentLikes = 0;
    float currentDishes = 0;
    float currentScore = 0;
    bool targetMeet = false;
    int tempTargetCustomers = 0;
    int customersCount = 0;
    static inline bool isPause = false;
    engine::ObjRef gameController;

    void Awake() override;
    void Update() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;

    void CountCustomers();
    void TargetCustomerUI();
    void CustomerLose();
    void GameOverWon();
    void GameoverBoostChance();
};

}  // namespace game
