#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/interface/Moves.h"

namespace game {

// A won panel's staged entrance each time it is enabled (with `animation_value` 1): the card and
// its two lines, then the level title, then the buttons, then the two bursts of particles.
// Disabled, it switches off the panel's own opening animation, which the staged entrance stands in for.
class LevelCompleteUIAnimation : public engine::Behaviour<LevelCompleteUIAnimation> {
public:
    int animation_value = 0;
    ElementRef LevelCompletePanel, title;
    engine::ObjRef Lvltitle, LvlPanel;
    std::vector<ElementRef> btns;   // four
    std::vector<ElementRef> lines;  // two
    std::vector<engine::ObjRef> particles;  // two

    void OnEnable() override;
    void OnDisable() override;
    void OnCrossClick();
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;

private:
    engine::Routine Entrance();
};

}  // namespace game
