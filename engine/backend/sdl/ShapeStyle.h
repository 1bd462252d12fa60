#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine::sdl {

// With no art shipped, every named image is drawn as one of these shapes.
enum class ShapeKind {
    Box,       // rounded rectangle, the neutral fallback
    Ellipse,
    Ring,      // a disc with a hole
    Capsule,   // fully rounded ends along the longer side
    Dome,      // flat bottom, round top
    Stack,     // a layered sandwich seen from the side
    Pizza,
    Donut,     // a ring with a coating and sprinkles
    Glass,     // a cup narrower at the bottom, with a straw
    Plate,     // a rimmed dish
    Bubble,    // a speech bubble with a tail
    Bar,       // a flat bar without outline
    Heart,
    Coin,
    Grill,     // a dark box with glowing stripes
    Fryer,     // a box with a basket and oil
    Oven,      // a box with a window
    Machine,   // a box with a nozzle
    Bin,       // an open container showing what it holds
    Trash,
    Car,
    Seat,
    Table,
};

struct ShapeStyle {
    ShapeKind kind = ShapeKind::Box;
    Color fill{0.86f, 0.82f, 0.76f, 1};
    Color accent{0.55f, 0.50f, 0.46f, 1};  // second colour: coating, window, stripes, wheels
    bool labelled = false;                 // the shape alone does not say what it is
    std::string label;                     // short words taken from the name, for labelled shapes
};

// Picks the shape, the colours and the label for an image or mesh name. The first table word
// found in the lower-cased name decides; a name without one gets the neutral labelled box.
ShapeStyle StyleForName(std::string_view name);

// Readable words from an object-style name: "ProcessBar_Grill01" -> "Process Bar Grill",
// with digits, level tags ("L1") and copy suffixes dropped, at most `maxChars` long.
std::string ReadableLabel(std::string_view name, std::size_t maxChars = 14);

// A material cut-off, as the fill fraction (0..1) of a timer bar.
float TimerFill(float cutoff);

// Draw rank of a sorting layer: backgrounds first, then the default layer, then named
// layers, then foreground and interface layers.
int LayerRank(std::string_view layer);

// The colour a shape is drawn in: its own colour multiplied by the renderer's tint.
Color Tinted(const Color& base, const Color& tint);

}  // namespace engine::sdl
