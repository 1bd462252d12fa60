/*
 * Moves an offer card by an offset computed each update from its animator's state. The state sets
 * a target, away_ steps towards it, and the eased slide plus a fading sine bob gives the total
 * offset. Only the change since the last update is applied to the rectangles, so shownDy_ must
 * match what they already carry.
 */
#include "game/interface/OfferSlide.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/ui/AnimatedElement.h"
#include "engine/ui/RectTransform.h"

namespace game {

void OfferSlide::Update() {
    const auto* anim = gameObject().GetComponent<engine::Animator>();
    const std::string& state = anim ? anim->currentState() : idleState;
    const float dt = world().time.unscaledDeltaTime;
    // At 0.25 seconds, a frame of 0.025 moves a tenth of the way; a duration of zero finishes in
    // one update.
    const float slideStep = slideSeconds > 0 ? dt / slideSeconds : 1;
    // A slide, once begun, runs to its end whatever state follows it.
    if (state == awayState) target_ = 1;
    if (state == backState) target_ = 0;
    // Landing on the target once it is within a step prevents overshooting and jittering around
    // it.
    away_ = std::abs(target_ - away_) <= slideStep ? target_ : away_ + (target_ > away_ ? slideStep : -slideStep);
    const float bobStep = slideStep;
    bobShare_ = state == idleState ? std::min(1.0f, bobShare_ + bobStep) : std::max(0.0f, bobShare_ - bobStep);
    bobTime_ += dt;

    const double turn = bobSeconds > 0 ? 2 * std::numbers::pi * bobTime_ / bobSeconds : 0;
    const float bob = bobHeight * bobShare_ * static_cast<float>(std::sin(turn));
    const float dy = awayDistance * engine::Ease(engine::Easing::EaseInOut, away_) + bob;
    if (dy != shownDy_) shift(gameObject(), dy - shownDy_);
    shownDy_ = dy;
}

// The layout itself moves, not a displacement over it: a card put away stays tappable at its tab.
void OfferSlide::shift(engine::GameObject& o, float dy) const {
    // The whole subtree gets the same dy, and objects without a rectangle still pass it to their
    // children.
    if (auto* r = o.GetComponent<engine::RectTransform>()) r->rect.y += dy;
    for (const engine::ObjRef& child : o.transform.children())
        if (engine::GameObject* c = child.get()) shift(*c, dy);
}

void OfferSlide::Report(nlohmann::json& out) const {
    out["motion"] = {{"away", away_}, {"offset", shownDy_}};
}

}  // namespace game
