/*
 * Turns an accepted press into a selection and a call by name. EventSystem::Update calls Press
 * when the pointer is released over the button it went down on.
 */
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"

namespace engine {

bool Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return false;
    World& w = world();
    // Selected before the call, so a method that reads currentSelected finds this button.
    w.currentSelected = gameObjectRef();
    if (method.empty()) return true;
    if (GameObject* t = target.get())
        w.CallMethod(*t, method, argument);
    else
        w.log.Write("Button '" + gameObject().name + "' has no target for '" + method + "'");
    return true;
}

void Button::References(RefVisitor& v) { v(target); }

void Button::Report(nlohmann::json& out) const { out["interactable"] = interactable; }

}  // namespace engine
