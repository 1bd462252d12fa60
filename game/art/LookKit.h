#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/render/Look.h"

// Small builders the art tables share, so each table reads as a plain list of name -> look.
namespace game::art {

using engine::Color;
using engine::Look;
using engine::LookBook;
using engine::LookPart;
using engine::Shape;

// An icon from the colour-emoji font, `size` of the box, centred at (x, y).
LookPart Icon(std::string icon, float x = 0, float y = 0, float size = 1);
// A flat shape.
LookPart Fill(Shape shape, Color color, float x = 0, float y = 0, float w = 1, float h = 1, float round = 0.2f);
// The same without its darker rim.
LookPart Flat(Shape shape, Color color, float x = 0, float y = 0, float w = 1, float h = 1, float round = 0.2f);
// Words fitted to their box.
LookPart Words(std::string text, Color color, float x = 0, float y = 0, float w = 1, float h = 1);

// A dish as its base plus what is on it: the base's parts, then one small badge (an icon on
// a white disc) per topping, in a row along the bottom, always in the order given.
Look WithBadges(Look base, const std::vector<std::string>& toppings);
// Upgrade level 2 and 3 of a dish: one or two small stars at its top right.
Look WithStars(Look base, int level);
// Parts appended to a look.
Look Plus(Look base, std::initializer_list<LookPart> more);

}  // namespace game::art
