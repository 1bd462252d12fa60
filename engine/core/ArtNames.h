#pragma once
#include <set>
#include <string>

namespace engine {

// The sprite and clip names a scene's components can show or play, gathered so a check can
// see that each one has its look and its sound. Empty names are left out.
struct ArtNameSink {
    std::set<std::string> sprites;
    std::set<std::string> clips;

    void Sprite(const std::string& name) {
        if (!name.empty()) sprites.insert(name);
    }
    void Clip(const std::string& name) {
        if (!name.empty()) clips.insert(name);
    }
    template <class Names>
    void Sprites(const Names& names) {
        for (const std::string& n : names) Sprite(n);
    }
    template <class Names>
    void Clips(const Names& names) {
        for (const std::string& n : names) Clip(n);
    }
};

}  // namespace engine
