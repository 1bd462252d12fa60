#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void ScrollView::SetHorizontalNormalizedPosition(float position) { position_ = std::clamp(position, 0.0f, 1.0f); }

float ScrollView::scrollRange() const {
    const auto* viewport = gameObject().GetComponent<RectTransform>();
    return std::max(0.0f, contentWidth - (viewport ? viewport->rect.width : 0));
}

float ScrollView::contentOffset() const { return -position_ * scrollRange(); }

bool ScrollView::holds(const GameObject& element) const {
    for (const GameObject* o = &element; o; o = o->transform.parent())
        if (o == &gameObject()) return true;
    return false;
}

void ScrollView::Update() {
    const Input& in = world().input;
    const auto* viewport = gameObject().GetComponent<RectTransform>();
    const float range = scrollRange();
    if (!viewport || range <= 0) return;
    const ScreenRect view = viewport->OnScreen();
    const float canvasScale = viewport->rect.width > 0 ? view.width / viewport->rect.width : 1;
    // A press is the view's when it goes down inside it on nothing but its own content (not
    // on a panel over it); only once it has become a drag does it scroll, so a tap's wobble
    // leaves the view still. The moves of the frame the pointer goes up count too.
    if (in.pointerDown) {
        const GameObject* hit = TopmostCatcher(world(), in.pressX, in.pressY);
        grabbed_ = view.Contains(in.pressX, in.pressY) && (!hit || holds(*hit));
    }
    if (grabbed_ && (in.pointerHeld || in.pointerUp) && in.dragging && in.dragX != 0)
        SetHorizontalNormalizedPosition(position_ - in.dragX / canvasScale / range);
    // The usual wheel turns a horizontal view too: away from the player goes left.
    const float notches = in.wheelX - in.wheelY;
    if (notches != 0 && view.Contains(in.pointerX, in.pointerY))
        SetHorizontalNormalizedPosition(position_ + notches * wheelStep);
}

void ScrollView::Report(nlohmann::json& out) const { out["horizontalNormalizedPosition"] = position_; }

bool ShownAt(const GameObject& element, float screenX, float screenY) {
    for (const GameObject* p = element.transform.parent(); p; p = p->transform.parent()) {
        const auto* scroll = p->GetComponent<ScrollView>();
        const auto* viewport = p->GetComponent<RectTransform>();
        if (scroll && scroll->enabled && viewport && !viewport->OnScreen().Contains(screenX, screenY)) return false;
    }
    return true;
}

}  // namespace engine
