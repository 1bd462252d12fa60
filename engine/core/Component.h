#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class RefVisitor;
struct ArtNameSink;

// The argument a button, animation event or invoke passes to a method called by name.
using Arg = std::variant<std::monostate, int, float, std::string>;

using RoutineId = std::uint64_t;

class Component {
public:
    Component() = default;
    Component(const Component& o) : enabled(o.enabled), updateSlot(o.updateSlot) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual std::unique_ptr<Component> Clone() const = 0;

    // Life-cycle steps, called by the world.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Methods callable by name (buttons, animation events, invokes), answered from the
    // component's table (engine/core/Methods.h). Returns false for an unknown name, which the
    // caller logs.
    virtual bool Call(std::string_view /*method*/, const Arg& /*arg*/) { return false; }

    // Lists every handle field, so a copy made by Instantiate can point inside itself.
    virtual void References(RefVisitor& /*v*/) {}

    // Adds this component's play state to the headless runner's report of its object.
    virtual void Report(nlohmann::json& /*out*/) const {}

    // Names every sprite and clip this component can show or play, those it switches to later
    // included, so the art check sees them.
    virtual void ArtNames(ArtNameSink& /*out*/) const {}

    bool enabled = true;
    // Per-frame steps run by slot, then creation order; a negative slot runs earlier.
    int updateSlot = 0;

    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    GameObject& gameObject() const { return *owner_; }
    ObjRef gameObjectRef() const;
    Transform& transform() const;
    World& world() const { return *world_; }

    // Conveniences that name the owning object.
    RoutineId StartRoutine(Routine r);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    void Invoke(std::string method, double delay);
    void InvokeRepeating(std::string method, double delay, double rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    void Log(std::string line) const;

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    World* world_ = nullptr;
    std::uint64_t sequence_ = 0;
    bool awoken_ = false;
    bool started_ = false;
};

// Gives a component its copy step.
template <class T, class Base = Component>
class Behaviour : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

}  // namespace engine
