#pragma once
#include "engine/core/Component.h"
#include "game/interface/Moves.h"

namespace game {

// An achievement panel's entrance, chosen by `anim_value` each time it is enabled: 1 slides the
// background and the gift in and lights the effect late; 2 pops them in from new settings and
// lights it sooner; any other value leaves them where they wait.
class AchievmentsHandlerAnimation : public engine::Behaviour<AchievmentsHandlerAnimation> {
public:
    ElementRef bg, gift;
    int anim_value = 0;
    engine::ObjRef effect;  // a particle effect
    engine::ObjRef ach_Panel;

    void OnEnable() override;
    void OnCrossClick();
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;

private:
    engine::Routine Entrance();
};

}  // namespace game
