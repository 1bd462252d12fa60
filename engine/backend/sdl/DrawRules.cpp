/*
 * Small stateless rules that turn game values into drawing values.
 */
#include "engine/backend/sdl/DrawRules.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine::sdl {

float TimerFill(float cutoff) { return std::clamp(cutoff, 0.0f, 1.0f); }

int LayerRank(std::string_view layer) {
    std::string l(layer);
    for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto has = [&](std::string_view w) { return l.find(w) != std::string::npos; };
    // The tests run in order and the first match wins, ignoring case: "BackgroundEffects" ranks 0
    // although it also contains "effect". Names that match nothing get 2, between default and
    // foreground.
    if (has("background") || has("back") || has("floor") || has("wall") || l == "bg") return 0;
    if (l.empty() || l == "default") return 1;
    if (has("fore") || has("front") || has("top") || has("ui") || has("overlay") || has("effect")) return 3;
    return 2;
}

Color Tinted(const Color& base, const Color& tint) {
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

}  // namespace engine::sdl
