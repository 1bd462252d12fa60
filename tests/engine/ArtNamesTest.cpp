/*
 * Builds one world with renderers, an image, a particle system and audio sources, then has each
 * component on each object write into a single sink. The sink keeps two sets, sprites and clips,
 * so repeats collapse and the order of the walk does not matter. The exact comparison at the end
 * also catches a component that names too much.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/ArtNames.h"
#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Image.h"

namespace {

// The engine's own drawn and sounding components name what they show and play, so the art
// check is not blind to a renderer; an empty name is no name.
TEST(ArtNames, RenderersImagesEffectsAndSourcesNameTheirArt) {
    engine::World w;
    w.CreateObject("Plate").AddComponent<engine::SpriteRenderer>().sprite = "plate";
    w.CreateObject("Blank").AddComponent<engine::SpriteRenderer>();
    w.CreateObject("Bar").AddComponent<engine::MeshRenderer>().mesh = "bar_mesh";
    w.CreateObject("Bubble").AddComponent<engine::MeshRenderer>().material.name = "bubble_material";
    // With neither mesh nor material named, the object's own name goes into the sprites; Sparks
    // below gets in the same way.
    w.CreateObject("Car").AddComponent<engine::MeshRenderer>();
    w.CreateObject("Icon").AddComponent<engine::Image>().sprite = "icon";
    w.CreateObject("Sparks").AddComponent<engine::ParticleSystem>();
    w.CreateObject("Music").AddComponent<engine::AudioSource>().clip = "theme";
    w.CreateObject("Quiet").AddComponent<engine::AudioSource>();
    w.CreateObject("Later").AddComponent<engine::Image>().sprite = "later";
    // allObjects still lists an object that is switched off, so its art is counted too.
    w.Find("Later")->SetActive(false);

    engine::ArtNameSink names;
    for (const engine::GameObject* o : w.allObjects())
        for (const auto& c : o->components()) c->ArtNames(names);
    EXPECT_EQ(names.sprites, (std::set<std::string>{"plate", "bar_mesh", "bubble_material", "Car", "icon", "Sparks",
                                                    "later"}));
    EXPECT_EQ(names.clips, (std::set<std::string>{"theme"}));
}

}  // namespace
