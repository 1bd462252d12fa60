#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;
class World;

// Hands the pointer to the interface before anything else runs its per-frame step. The
// topmost active element under a pointer-down that catches it (a button, or an image marked
// as a raycast target) takes it, so the scene below does not also act on it. A button acts
// as desktop and phone buttons do: when the pointer goes up over the same button, and not at
// all once the press has become a drag (a scroll view then scrolls).
//
// A panel that closes by an animation (an animator with a closing state) lets nothing it
// holds be pressed while it closes, and once it has gone, what lay under it takes no tap for
// `kAfterPanelSeconds`, so a tap repeated on a panel's button does not land on what was below.
// A panel shown meanwhile is meant to be tapped: it ends that wait.
class EventSystem : public Behaviour<EventSystem> {
public:
    static constexpr double kAfterPanelSeconds = 0.3;  // longer than a repeated tap's gap

    EventSystem() { updateSlot = -1000; }
    void Update() override;
    // A panel that closes by an animation has just been hidden from this screen rectangle.
    void PanelGone(const ScreenRect& where);
    // A panel that closes by an animation has just been shown.
    void PanelShown() { shields_.clear(); }

private:
    struct Shield {
        ScreenRect rect;
        double until = 0;  // unscaled time
    };
    bool shielded(float x, float y) const;
    ObjRef pressed_;  // the button the held pointer went down on
    std::vector<Shield> shields_;
};

// The topmost active element at a screen point that catches the pointer, or null.
GameObject* TopmostCatcher(const World& world, float x, float y);

}  // namespace engine
