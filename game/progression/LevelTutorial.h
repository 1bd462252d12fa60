#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

// On the burger map: greets a new player once, and points a player who has played at the
// boosts until the boost pages are skipped or finished.
class LevelTutorial : public engine::Behaviour<LevelTutorial> {
public:
    // The dialog's first child holds the title (child 0) and the body (child 1); its own
    // image is the backdrop.
    engine::ObjRef tutDialog;
    engine::ObjRef tutHand;
    engine::ObjRef levelBoosts;    // the map's boost panel
    engine::ObjRef boostTutorial;  // leads to the boost pages
    engine::ObjRef boostBtn;       // the map's boost shop button

    static constexpr double kStartDelay = 0.5;

    void Start() override;
    void References(engine::RefVisitor& v) override;

    engine::Routine FirstVisitGreeting(double delay);
    engine::Routine BoostHint(double delay);

private:
    void say(bool backdrop, const char* title, const char* body);
};

}  // namespace game
