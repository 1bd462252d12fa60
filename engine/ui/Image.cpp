#include "engine/ui/Image.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/ArtNames.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::Report(nlohmann::json& out) const {
    out["sprite"] = sprite;
    if (fillAmount < 1) out["fillAmount"] = fillAmount;
}

void Image::ArtNames(ArtNameSink& out) const { out.Sprite(sprite); }

}  // namespace engine
