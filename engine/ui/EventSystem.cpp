#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/ui/AnimatedElement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace engine {

// Later objects are drawn over earlier ones, so the last match is the topmost.
GameObject* TopmostCatcher(const World& world, float px, float py) {
    const auto& objects = world.objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject* o = *it;
        if (o->isDestroying() || !o->activeInHierarchy()) continue;
        const auto* rect = o->GetComponent<RectTransform>();
        if (!rect || !rect->enabled || !rect->OnScreen().Contains(px, py) || !ShownAt(*o, px, py)) continue;
        if (!AtItsPlace(*rect)) continue;  // on its way in or out, or waiting out of sight
        const auto* button = o->GetComponent<Button>();
        const auto* image = o->GetComponent<Image>();
        if ((button && button->enabled) || (image && image->enabled && image->raycastTarget)) return o;
    }
    return nullptr;
}

namespace {

// The button on this object, when it may be pressed: not inside a panel that is closing.
Button* pressable(GameObject& o) {
    auto* button = o.GetComponent<Button>();
    if (!button || !button->enabled) return nullptr;
    for (const GameObject* p = &o; p; p = p->transform.parent())
        if (const auto* anim = p->GetComponent<Animator>(); anim && anim->enabled && anim->isClosing()) return nullptr;
    return button;
}

}  // namespace

bool EventSystem::shielded(float x, float y) const {
    const double now = world().time.unscaledTime;
    return std::any_of(shields_.begin(), shields_.end(),
                       [&](const Shield& s) { return now < s.until && s.rect.Contains(x, y); });
}

void EventSystem::PanelGone(const ScreenRect& where) {
    shields_.push_back({where, world().time.unscaledTime + kAfterPanelSeconds});
}

void EventSystem::Update() {
    World& w = world();
    Input& in = w.input;
    const double now = w.time.unscaledTime;
    std::erase_if(shields_, [now](const Shield& s) { return s.until <= now; });

    if (in.pointerDown) {
        pressed_ = {};
        // Where it went down: a press and its release can arrive in one frame.
        if (shielded(in.pressX, in.pressY)) {
            in.pointerDown = false;  // meant for the panel that has just gone
        } else if (GameObject* hit = TopmostCatcher(w, in.pressX, in.pressY)) {
            in.pointerDown = false;
            if (pressable(*hit)) pressed_ = hit->ref();
        }
    }
    if (in.dragging) pressed_ = {};  // the press became a drag
    if (in.pointerUp && pressed_) {
        GameObject* down = pressed_.get();
        pressed_ = {};
        if (down && !shielded(in.pointerX, in.pointerY) && TopmostCatcher(w, in.pointerX, in.pointerY) == down)
            if (Button* button = pressable(*down)) button->Press();
    }
}

}  // namespace engine
