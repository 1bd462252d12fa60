#include "engine/render/Renderers.h"

#include <nlohmann/json.hpp>

namespace engine {

void SpriteRenderer::Report(nlohmann::json& out) const {
    if (!sprite.empty()) out["sprite"] = sprite;
}

void TextMesh::Report(nlohmann::json& out) const { out["text"] = text; }

}  // namespace engine
