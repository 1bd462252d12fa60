#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The flat shapes a look is built from.
enum class Shape {
    Box,      // rectangle with rounded corners (`round` of the shorter side)
    Ellipse,
    Ring,     // an ellipse with a hole of `hole` of its size
    Capsule,  // fully rounded ends along the longer side
    Dome,     // flat bottom, round top
    Cup,      // narrower at the bottom than at the top
    Bubble,   // a speech bubble with a tail at the lower left
    Heart,
    Star,
};

// One layer of a look: an icon from the colour-emoji font when `icon` is set, words fitted
// to its box when `text` is set, a flat shape otherwise. Positions and sizes are fractions of
// the sprite's box, centred on it, y up: {0, 0, 1, 1} fills the box.
struct LookPart {
    Shape shape = Shape::Box;
    std::string icon{};  // UTF-8, one emoji or a joined sequence
    std::string text{};
    // A shape's or the words' colour, multiplied by the renderer's tint. An icon keeps its own
    // colours, multiplied by this colour alone, and takes only the tint's transparency.
    Color color = Color::white();
    float x = 0, y = 0, w = 1, h = 1;
    float round = 0.2f;  // Box corners, as a fraction of the shorter side
    float hole = 0.45f;  // Ring
    bool outlined = true;
};

// How a named sprite is drawn: its parts in order, back to front.
struct Look {
    std::vector<LookPart> parts;
};

// Every sprite's look, by sprite name. The game fills it; the window back end draws from it
// and guesses nothing: a name with no entry is drawn as a plain marked box and reported.
using LookBook = std::unordered_map<std::string, Look>;

}  // namespace engine
