#pragma once
#include "engine/core/Component.h"

namespace engine {

class World;

// The interface is laid out on a 1280 x 800 canvas and scaled uniformly to the screen,
// centred, so the layout keeps its shape on any window.
inline constexpr float kCanvasWidth = 1280;
inline constexpr float kCanvasHeight = 800;

// A rectangle by its centre and size, origin top left, y downward (screen convention).
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(float px, float py) const {
        return px >= x - width / 2 && px <= x + width / 2 && py >= y - height / 2 && py <= y + height / 2;
    }
};

// Where an interface element sits: its centre and size in canvas pixels. Every interface
// element (text, image, button, slider) carries one on its object.
class RectTransform : public Behaviour<RectTransform> {
public:
    RectTransform() = default;
    RectTransform(float x, float y, float width, float height) : rect{x, y, width, height} {}

    // Its place: where it stands while no move displaces it (AnimatedElement).
    ScreenRect rect;

    // The rectangle in the pixels of the world's current screen, where a move has taken it.
    ScreenRect OnScreen() const;
    void Report(nlohmann::json& out) const override;
};

// Canvas pixels to screen pixels for the given screen size.
ScreenRect CanvasToScreen(const ScreenRect& canvas, int screenWidth, int screenHeight);

}  // namespace engine
