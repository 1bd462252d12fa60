#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An interface picture: a named sprite tinted by a colour, drawn filled from the left up to
// `fillAmount` (0 to 1). A raycast target catches the pointer, so what lies below does not
// see it (a panel's background over the scene).
class Image : public Behaviour<Image> {
public:
    std::string sprite;
    Color color;
    float fillAmount = 1;
    bool raycastTarget = false;

    void SetFillAmount(float amount);
    // A raycast target that closes by an animation is a panel: its coming and going are told
    // to the event system, which keeps what lay under it from a tap meant for the panel.
    void OnEnable() override;
    void OnDisable() override;
    void Report(nlohmann::json& out) const override;
    void ArtNames(ArtNameSink& out) const override;
};

}  // namespace engine
