/*
 * Tells the event system when a panel appears or goes, so its shields follow what is on screen.
 * OnEnable and OnDisable both ask isPanel first, so plain pictures never touch the shields.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/ArtNames.h"
#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/ui/AnimatedElement.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

namespace {

// The Animator and the RectTransform must both be there and enabled; a raycast target without a
// closing animation is no panel.
bool isPanel(const Image& image) {
    if (!image.raycastTarget) return false;
    const auto* anim = image.gameObject().GetComponent<Animator>();
    const auto* rect = image.gameObject().GetComponent<RectTransform>();
    return anim && anim->enabled && anim->closesByAnimation() && rect && rect->enabled;
}

}  // namespace

void Image::OnEnable() {
    if (!isPanel(*this)) return;
    if (auto* events = world().FindObjectOfType<EventSystem>()) events->PanelShown();
}

void Image::OnDisable() {
    if (!isPanel(*this)) return;
    // isPanel has already found the RectTransform, so it is dereferenced without a test.
    const auto& rect = *gameObject().GetComponent<RectTransform>();
    if (!AtItsPlace(rect)) return;  // it was not catching taps
    if (auto* events = world().FindObjectOfType<EventSystem>()) events->PanelGone(rect.OnScreen());
}

void Image::Report(nlohmann::json& out) const {
    // A full image leaves fillAmount out, so a missing entry means 1.
    out["sprite"] = sprite;
    if (fillAmount < 1) out["fillAmount"] = fillAmount;
}

void Image::ArtNames(ArtNameSink& out) const { out.Sprite(sprite); }

}  // namespace engine
