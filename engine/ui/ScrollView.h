#pragma once
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;

// A horizontal scroll view. Its object's RectTransform is the viewport; the children below it
// are the content, laid out as they stand at position 0 and `contentWidth` wide from the
// viewport's left edge. The normalised position runs from 0 (content's left edge at the
// viewport's left) to 1 (its right edge at the viewport's right). A press inside the viewport
// that has become a drag (Input::dragging) moves the content with the pointer; the wheel moves it by `wheelStep` a notch.
// Content outside the viewport is not drawn and takes no taps.
class ScrollView : public Behaviour<ScrollView> {
public:
    float contentWidth = 0;  // canvas pixels
    float wheelStep = 0.1f;

    float horizontalNormalizedPosition() const { return position_; }
    // Kept from 0 to 1.
    void SetHorizontalNormalizedPosition(float position);
    // How far the content stands from its place at position 0, in canvas pixels (0 or less).
    float contentOffset() const;

    // Runs before the event system takes the frame's press, to see where it went down.
    ScrollView() { updateSlot = -1001; }
    void Update() override;
    void Report(nlohmann::json& out) const override;

private:
    float scrollRange() const;  // canvas pixels the content can move
    bool holds(const GameObject& element) const;
    float position_ = 0;
    bool grabbed_ = false;  // the press under way went down on this view
};

// False when the screen point lies outside the viewport of a scroll view that holds the
// element, so scrolled-away content takes no taps.
bool ShownAt(const GameObject& element, float screenX, float screenY);

}  // namespace engine
