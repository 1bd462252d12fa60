#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/interface/Moves.h"

namespace game {

// An objective panel's entrance, chosen by `AnimationCount` each time it is enabled: 1 brings
// the background and the two texts in one after the other; 2 swaps the first description for
// the second and brings them in from other sides; any other value leaves them where they wait.
class ObjectiveAnimationHandler : public engine::Behaviour<ObjectiveAnimationHandler> {
public:
    std::vector<ElementRef> text;           // two
    std::vector<engine::ObjRef> desc;    // two
    ElementRef bg;
    int AnimationCount = 0;
    engine::ObjRef obj_panel;

    void OnEnable() override;
    void OnCrossClick();
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;

private:
    engine::Routine FirstEntrance();
    engine::Routine SecondEntrance();
};

}  // namespace game
