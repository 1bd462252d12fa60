#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/interface/Moves.h"

namespace game {

// The exit dialog's staged slide: the background, then the title, the picture and the other
// games, then the two buttons.
class ExitUIAnimation : public engine::Behaviour<ExitUIAnimation> {
public:
    std::vector<ElementRef> buttons;  // two
    ElementRef bg, topgames, title, image;

    void callExitUi();
    // Everything out at once; a slide still under way stops where it is.
    void Reset();

    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;

private:
    engine::Routine ExitUiSequence();
    engine::RoutineId sequence_ = 0;
};

}  // namespace game
