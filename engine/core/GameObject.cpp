/*
 * Resolves handles, works out world positions and scales by walking up the parent chain, and keeps
 * the tree links and the active state. World values are computed on each call and not cached, so a
 * change to a parent shows in its children at once. Re-parenting updates the child's parent handle
 * and both child lists together, while switching an object or attaching a component calls on the
 * world to run the life-cycle steps.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

GameObject* ObjRef::get() const { return world_ ? world_->Resolve(index_, generation_) : nullptr; }

// --- Transform

Vec3 Transform::position() const {
    const GameObject* p = parent();
    if (!p) return localPosition;
    const Vec3 base = p->transform.position();
    const Vec3 s = p->transform.lossyScale();
    // Only the parent's offset and scale count, not its rotation: a parent at x 10 with scale 2
    // puts a child at local x 3 at world x 16.
    return {base.x + localPosition.x * s.x, base.y + localPosition.y * s.y, base.z + localPosition.z * s.z};
}

void Transform::SetPosition(const Vec3& world) {
    const GameObject* p = parent();
    if (!p) {
        localPosition = world;
        return;
    }
    const Vec3 base = p->transform.position();
    const Vec3 s = p->transform.lossyScale();
    // A parent scale of 0 cannot be undone, so the local value on that axis becomes 0 instead of
    // infinite.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    localPosition = {div(world.x - base.x, s.x), div(world.y - base.y, s.y), div(world.z - base.z, s.z)};
}

Vec3 Transform::lossyScale() const {
    const GameObject* p = parent();
    if (!p) return localScale;
    const Vec3 s = p->transform.lossyScale();
    return {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z};
}

void Transform::SetParent(GameObject* newParent, bool worldPositionStays) {
    // Both are read before the links change, because they are derived from the present parent.
    const Vec3 worldPos = position();
    const Vec3 worldScale = lossyScale();
    if (GameObject* old = parent()) {
        auto& siblings = old->transform.children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), owner_->ref()), siblings.end());
    }
    parent_ = newParent ? newParent->ref() : ObjRef{};
    if (newParent) newParent->transform.children_.push_back(owner_->ref());
    if (worldPositionStays) {
        // parent_ is already the new one, so this measures from it.
        SetPosition(worldPos);
        const Vec3 ps = newParent ? newParent->transform.lossyScale() : Vec3::one();
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
}

void Transform::SetSiblingIndex(int index) {
    GameObject* p = parent();
    if (!p) return;
    auto& siblings = p->transform.children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), owner_->ref()), siblings.end());
    // The object is already out of the list, so size() is the last place: with three children,
    // index 9 becomes 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, owner_->ref());
}

int Transform::GetSiblingIndex() const {
    const GameObject* p = parent();
    if (!p) return 0;
    const auto& siblings = p->transform.children_;
    const auto it = std::find(siblings.begin(), siblings.end(), owner_->ref());
    return static_cast<int>(it - siblings.begin());
}

GameObject* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(i)].get();
}

GameObject* Transform::Find(std::string_view childName) const {
    for (const auto& c : children_)
        if (c && c->name == childName) return c.get();
    return nullptr;
}

// --- GameObject

GameObject::GameObject(World& world, ObjRef self, std::string name_)
    : name(std::move(name_)), world_(&world), self_(self) {
    transform.owner_ = this;
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    // A template counts as inactive whatever its own flag says, and so does everything beneath it.
    if (!active_ || template_) return false;
    const GameObject* p = transform.parent();
    return p ? p->activeInHierarchy() : true;
}

void GameObject::SetActive(bool on) {
    if (active_ == on) return;
    const bool parentActive = !transform.parent() || transform.parent()->activeInHierarchy();
    // Deactivate runs while the object still counts as active, and Activate only after the flag is
    // set.
    if (!on && activeInHierarchy()) world_->Deactivate(*this);
    active_ = on;
    if (on && parentActive && !template_) world_->Activate(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    c->world_ = world_;
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (template_) return;
    world_->Register(ref);
    // While the world is building, waking is not done here; otherwise Awake comes first and
    // OnEnable follows if the component is enabled.
    if (!world_->building_ && activeInHierarchy()) {
        world_->AwakeComponent(ref);
        if (ref.enabled) ref.OnEnable();
    }
}

}  // namespace engine
