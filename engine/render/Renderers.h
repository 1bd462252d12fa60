#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

// A named image drawn at its object. With no art shipped, the window back end draws a shape
// chosen from the sprite's name.
class SpriteRenderer : public Behaviour<SpriteRenderer> {
public:
    std::string sprite;
    Color color;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    Material material;
    // The image's own size in world units at scale 1, as an image's pixels per unit would give.
    float imageSize = 1;
    void Report(nlohmann::json& out) const override;
    void ArtNames(ArtNameSink& out) const override;
};

// A mesh drawn at its object (bars, bubbles, cars); its material carries colour and cut-off.
class MeshRenderer : public Behaviour<MeshRenderer> {
public:
    std::string mesh;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    Material material;
    void ArtNames(ArtNameSink& out) const override;
};

// Three-dimensional text in the scene.
class TextMesh : public Behaviour<TextMesh> {
public:
    std::string text;
    Color color;
    float characterSize = 1;
    int sortingOrder = 0;
    void Report(nlohmann::json& out) const override;
};

}  // namespace engine
