/*
 * Moves interface elements in and out by computing a displacement over their layout rectangles,
 * which stay unchanged. MoveIn and MoveOut set a phase, Update advances its clock, and placement
 * turns both into a share of the way in, which pose converts to an offset and a scale. PlacedRect
 * adds up the poses of an element and the ancestors that carry it, plus scrolling, while
 * AtItsPlace asks the same carriers whether they have all arrived.
 */
#include "engine/ui/AnimatedElement.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

// Float frame times sum a hair short of round numbers (see World.cpp).
constexpr double kTimeEpsilon = 1e-6;
constexpr float kBackOvershoot = 1.70158f;

// The canvas pixels the screen shows across and down, the margins a window of another shape
// adds around the canvas included: an element moved that far plus its own size is out of sight.
void visibleCanvas(const Screen& s, float& width, float& height) {
    // The plain canvas size stands in while the screen has no area, which also avoids dividing by
    // a zero scale.
    width = kCanvasWidth;
    height = kCanvasHeight;
    if (s.width <= 0 || s.height <= 0) return;
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // The smaller ratio fits the whole canvas in the window: one twice as wide as the canvas and
    // equally high gives scale 1 and a visible width of two canvases.
    const float scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
    width = w / scale;
    height = h / scale;
}

// Scales about the pivot's x and y first, so the offset itself is not scaled: pivot 100, x 140,
// scale 0.5 and dx 10 give 130.
void displace(ScreenRect& r, const AnimatedElement::Pose& p, const ScreenRect& pivot) {
    r.x = pivot.x + (r.x - pivot.x) * p.scale + p.dx;
    r.y = pivot.y + (r.y - pivot.y) * p.scale + p.dy;
    r.width *= p.scale;
    r.height *= p.scale;
}

}  // namespace

float Ease(Easing easing, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::EaseIn: return t * t;
        case Easing::EaseOut: return t * (2 - t);
        case Easing::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Easing::Back: {
            const float u = t - 1;
            // Starts at 0 and ends at 1, with a peak of about 1.1 near t = 0.58.
            return 1 + u * u * ((kBackOvershoot + 1) * u + kBackOvershoot);
        }
    }
    return t;
}

const char* PhaseName(AnimatedElement::Phase phase) {
    switch (phase) {
        case AnimatedElement::Phase::Out: return "out";
        case AnimatedElement::Phase::MovingIn: return "movingIn";
        case AnimatedElement::Phase::In: return "in";
        case AnimatedElement::Phase::MovingOut: return "movingOut";
    }
    return "";
}

void AnimatedElement::begin(Phase moving, Phase opposite, Phase done, MoveScope how) {
    // Set before the early return, so repeating a move can still change whether the children
    // follow.
    scope = how;
    if (phase_ == done || phase_ == moving) return;  // there already, or on its way
    // Mirroring the clock keeps the position when a move is reversed: 0.1 s into a 0.4 s entrance
    // becomes 0.3 s into the exit, and both give a share of 0.25.
    const double length = std::max(0.0f, entrance.seconds);
    // Turning back midway starts from the point it has reached.
    elapsed_ = phase_ == opposite ? std::max(0.0, length - elapsed_) : 0;
    // A move of zero seconds is done here, without waiting for an Update.
    phase_ = elapsed_ >= length - kTimeEpsilon ? done : moving;
}

void AnimatedElement::MoveIn(MoveScope how) { begin(Phase::MovingIn, Phase::MovingOut, Phase::In, how); }

void AnimatedElement::MoveOut(MoveScope how) { begin(Phase::MovingOut, Phase::MovingIn, Phase::Out, how); }

// Enabling drops a move in progress when startsOut is set; otherwise phase and clock carry on as
// they were.
void AnimatedElement::OnEnable() {
    if (!startsOut) return;
    phase_ = Phase::Out;
    elapsed_ = 0;
}

void AnimatedElement::Update() {
    if (phase_ != Phase::MovingIn && phase_ != Phase::MovingOut) return;
    elapsed_ += world().time.unscaledDeltaTime;
    if (elapsed_ >= entrance.seconds - kTimeEpsilon) phase_ = phase_ == Phase::MovingIn ? Phase::In : Phase::Out;
}

float AnimatedElement::placement() const {
    const float t = entrance.seconds > 0 ? static_cast<float>(elapsed_ / entrance.seconds) : 1;
    switch (phase_) {
        case Phase::Out: return 0;
        case Phase::MovingIn: return Ease(entrance.easing, t);
        case Phase::In: return 1;
        case Phase::MovingOut: return Ease(entrance.easing, 1 - t);
    }
    return 1;
}

AnimatedElement::Pose AnimatedElement::pose() const {
    const float k = placement();
    // An element at rest in its place needs no displacement, so the lookups below are skipped.
    if (k == 1) return {};
    Pose p;
    p.scale = entrance.scale + (1 - entrance.scale) * k;
    const auto* r = gameObject().GetComponent<RectTransform>();
    const float w = r ? r->rect.width : 0, h = r ? r->rect.height : 0;
    float viewWidth = 0, viewHeight = 0;
    visibleCanvas(world().screen, viewWidth, viewHeight);
    // Negative while Back overshoots, which pushes the element past its place. From the left, with
    // a view of 1000, a width of 200 and k at 0.25, dx is -900.
    const float away = 1 - k;
    switch (entrance.direction) {
        case MoveFrom::None: break;
        case MoveFrom::Left: p.dx = -(viewWidth + w) * away; break;
        case MoveFrom::Right: p.dx = (viewWidth + w) * away; break;
        case MoveFrom::Top: p.dy = -(viewHeight + h) * away; break;
        case MoveFrom::Bottom: p.dy = (viewHeight + h) * away; break;
    }
    return p;
}

void AnimatedElement::Report(nlohmann::json& out) const {
    out["motion"] = {{"phase", PhaseName(phase_)}, {"placement", placement()}};
}

namespace {

// Calls `carrier` with each animated element whose move takes this rectangle along, itself
// first, and `scroll` with each scroll view that holds it, innermost first. An ancestor moving
// alone carries it only while no animated element stands between them, this one included.
template <class Carrier, class Scroll>
void visitMoves(const RectTransform& rect, Carrier carrier, Scroll scroll) {
    const GameObject& o = rect.gameObject();
    const auto* own = o.GetComponent<AnimatedElement>();
    if (own && own->enabled) carrier(*own, rect.rect);
    // Tracks whether an enabled animated element has been met on the way up; from then on,
    // ancestors moving alone are skipped. Disabled ones neither carry nor block.
    bool animatedBelow = own && own->enabled;
    for (const GameObject* p = o.transform.parent(); p; p = p->transform.parent()) {
        if (const auto* view = p->GetComponent<ScrollView>(); view && view->enabled) scroll(*view);
        const auto* a = p->GetComponent<AnimatedElement>();
        if (!a || !a->enabled) continue;
        if (a->carriesChildren() || !animatedBelow) {
            const auto* pr = p->GetComponent<RectTransform>();
            carrier(*a, pr ? pr->rect : ScreenRect{});
        }
        animatedBelow = true;
    }
}

}  // namespace

ScreenRect PlacedRect(const RectTransform& rect) {
    ScreenRect out = rect.rect;
    visitMoves(
        rect,
        [&out](const AnimatedElement& a, const ScreenRect& pivot) {
            // The pivot is the carrier's layout rectangle, so children shrink toward their panel
            // and not each toward itself. A carrier without a size leaves the rectangle to scale
            // about its own position.
            displace(out, a.pose(), pivot.width > 0 || pivot.height > 0 ? pivot : out);
        },
        [&out](const ScrollView& view) { out.x += view.contentOffset(); });
    return out;
}

bool AtItsPlace(const RectTransform& rect) {
    bool atPlace = true;
    visitMoves(
        rect, [&atPlace](const AnimatedElement& a, const ScreenRect&) { atPlace = atPlace && a.placement() == 1; },
        [](const ScrollView&) {});
    return atPlace;
}

}  // namespace engine
