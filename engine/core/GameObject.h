/*
 * Holds the scene tree: a GameObject owns its components and one Transform, which links it to its
 * parent and children through handles, not ownership. Component lookup goes by dynamic_cast, so
 * asking for a base class finds derived ones too, and the searches through children recurse along
 * the transforms.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, rotation (Euler degrees), scale and the ordered children of an object.
class Transform {
public:
    // The local values are relative to the parent; without one, position and scale are also the
    // world's.
    Vec3 localPosition;
    Vec3 localEulerAngles;
    Vec3 localScale = Vec3::one();

    Vec3 position() const;
    void SetPosition(const Vec3& world);
    Vec3 lossyScale() const;

    GameObject* parent() const { return parent_.get(); }
    const ObjRef& parentRef() const { return parent_; }
    // Re-parents; with worldPositionStays the world position is kept.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    int GetSiblingIndex() const;

    // Counts entries without resolving them, so GetChild can return null for an index in range if
    // that object is gone.
    int childCount() const { return static_cast<int>(children_.size()); }
    // The i-th child, or null when there is none.
    GameObject* GetChild(int i) const;
    const std::vector<ObjRef>& children() const { return children_; }
    // The first direct child with this name, or null.
    GameObject* Find(std::string_view childName) const;

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    ObjRef parent_;
    // The order is the sibling order: SetParent appends and SetSiblingIndex moves an entry.
    std::vector<ObjRef> children_;
};

// Neither copied nor moved, since its transform and components hold its address.
class GameObject {
public:
    GameObject(World& world, ObjRef self, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    Transform transform;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool isTemplate() const { return template_; }
    bool isDestroying() const { return destroying_; }

    ObjRef ref() const { return self_; }
    World& world() const { return *world_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move empties c; the component itself stays where it is, so the
        // reference remains good.
        T& r = *c;
        Attach(std::move(c));
        return r;
    }

    template <class T>
    T* GetComponent() const {
        // The first match in order of attaching wins, whether or not it is enabled.
        for (const auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }

    template <class T>
    CompRef<T> GetComponentRef() const {
        // Without a T the pointer inside is null, so the reference reads as null.
        return CompRef<T>(self_, GetComponent<T>());
    }

    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Tested again at each level, so an inactive child hides its whole subtree.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* p = GetComponent<T>()) return p;
        for (const auto& ch : transform.children())
            if (ch)
                if (auto* p = ch->GetComponentInChildren<T>(includeInactive)) return p;
        return nullptr;
    }

    // The result holds plain pointers that do not turn null when an object is destroyed, so use
    // them at once or keep a CompRef.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    void Attach(std::unique_ptr<Component> c);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        // Takes every match, so two components of one kind on the same object are both listed.
        for (const auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        for (const auto& ch : transform.children())
            if (ch) ch->CollectInChildren(out, includeInactive);
    }

    World* world_;
    ObjRef self_;
    std::vector<std::unique_ptr<Component>> components_;
    // The object's own flag; it can be true while an inactive parent keeps the object inactive.
    bool active_ = true;
    // Components attached to a template are not registered with the world or woken.
    bool template_ = false;
    bool destroying_ = false;
    bool persistent_ = false;
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
