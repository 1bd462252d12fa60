#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// The motion of an offer card at the side of a screen, led by its animator's states: the
// "away" state slides it down until only its header shows, a tab at the screen's bottom edge;
// the "back" state slides it back to its place; the idle state bobs it gently wherever it
// rests. The card and everything on it move together, so their buttons answer where they
// are seen.
class OfferSlide : public engine::Behaviour<OfferSlide> {
public:
    std::string awayState = "RemoveAd_OUT";
    std::string backState = "RemoveAd_IN";
    std::string idleState = "RemoveAd_Dancing";
    float awayDistance = 470;  // canvas pixels down when put away
    float slideSeconds = 0.25f;
    float bobHeight = 6;     // canvas pixels up and down while idle
    float bobSeconds = 1.6f;  // one bob, up and down

    void Update() override;
    void Report(nlohmann::json& out) const override;

    // 0 at its place, 1 put away.
    float away() const { return away_; }

private:
    void shift(engine::GameObject& o, float dy) const;
    float away_ = 0;
    float target_ = 0;
    float bobShare_ = 0;  // the bob fades in and out over a slide, so nothing jumps
    double bobTime_ = 0;
    float shownDy_ = 0;  // the displacement the rectangles carry now
};

}  // namespace game
