#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace engine {

void ScrollView::SetHorizontalNormalizedPosition(float position) { position_ = std::clamp(position, 0.0f, 1.0f); }

float ScrollView::scrollRange() const {
    const auto* viewport = gameObject().GetComponent<RectTransform>();
    return std::max(0.0f, contentWidth - (viewport ? viewport->rect.width : 0));
}

float ScrollView::contentOffset() const { return -position_ * scrollRange(); }

void ScrollView::Update() {
    const Input& in = world().input;
    const auto* viewport = gameObject().GetComponent<RectTransform>();
    const float range = scrollRange();
    if (!viewport || range <= 0) return;
    const ScreenRect view = viewport->OnScreen();
    const float canvasScale = viewport->rect.width > 0 ? view.width / viewport->rect.width : 1;
    // A drag counts from where the pointer was, so one that leaves the viewport keeps going.
    if (in.pointerHeld && in.dragX != 0 && view.Contains(in.pointerX - in.dragX, in.pointerY - in.dragY))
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
