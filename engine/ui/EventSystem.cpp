#include "engine/ui/EventSystem.h"

#include "engine/core/World.h"
#include "engine/ui/AnimatedElement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

// Later objects are drawn over earlier ones, so the last match is the topmost.
GameObject* topmostCatcher(const World& world, float px, float py) {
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

}  // namespace

bool DispatchPointer(World& world) {
    if (!world.input.pointerDown) return false;
    GameObject* hit = topmostCatcher(world, world.input.pointerX, world.input.pointerY);
    if (!hit) return false;
    world.input.pointerDown = false;
    if (auto* button = hit->GetComponent<Button>()) button->Press();
    return true;
}

void EventSystem::Update() { DispatchPointer(world()); }

}  // namespace engine
