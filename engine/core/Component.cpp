/*
 * Switches a component on and off and hands its conveniences on to the world or the owning object.
 * Apart from the two enabled checks, the methods use owner_ or world_ without a test, so they need
 * a component that GameObject::Attach has already given both.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Component::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    // Without an owner, under an inactive object or before Awake, only the flag changes and
    // neither hook runs.
    if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
    if (on)
        OnEnable();
    else
        OnDisable();
}

bool Component::isActiveAndEnabled() const { return enabled && owner_ && owner_->activeInHierarchy(); }

ObjRef Component::gameObjectRef() const { return owner_->ref(); }
Transform& Component::transform() const { return owner_->transform; }

RoutineId Component::StartRoutine(Routine r) { return world_->StartRoutine(*this, std::move(r)); }
void Component::StopRoutine(RoutineId id) { world_->StopRoutine(id); }
void Component::StopAllRoutines() { world_->StopRoutines(*this); }
void Component::Invoke(std::string method, double delay) { world_->Invoke(*this, std::move(method), delay, -1); }
void Component::InvokeRepeating(std::string method, double delay, double rate) {
    world_->Invoke(*this, std::move(method), delay, rate);
}
void Component::CancelInvoke() { world_->CancelInvoke(*this); }
void Component::CancelInvoke(std::string_view method) { world_->CancelInvoke(*this, method); }
void Component::Log(std::string line) const { world_->log.Write(std::move(line)); }

}  // namespace engine
