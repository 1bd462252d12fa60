#include "engine/render/Renderers.h"

#include <nlohmann/json.hpp>

#include "engine/core/ArtNames.h"
#include "engine/core/GameObject.h"

namespace engine {

void SpriteRenderer::Report(nlohmann::json& out) const {
    if (!sprite.empty()) out["sprite"] = sprite;
}

void SpriteRenderer::ArtNames(ArtNameSink& out) const { out.Sprite(sprite); }

// A mesh without a name is drawn as its material, and an unnamed material as its object.
void MeshRenderer::ArtNames(ArtNameSink& out) const {
    if (!mesh.empty()) out.Sprite(mesh);
    else out.Sprite(material.name.empty() ? gameObject().name : material.name);
}

void TextMesh::Report(nlohmann::json& out) const { out["text"] = text; }

}  // namespace engine
