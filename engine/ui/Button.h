#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class RefVisitor;

// A pressable interface element. A press on an interactable button selects it
// (`World::currentSelected`) and calls `method` by name, with `argument` (none, an int or a
// string), on the components of `target`.
class Button : public Behaviour<Button> {
public:
    bool interactable = true;
    ObjRef target;
    std::string method;
    Arg argument;

    // False, and nothing happens, when the button is not interactable or not active.
    bool Press();
    void References(RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;
};

}  // namespace engine
