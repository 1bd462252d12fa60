#pragma once
#include <cstdint>

namespace engine {

class World;
class GameObject;

// A reference to a scene object that reads as null once the object is destroyed,
// so no dangling pointer to a scene object can exist.
class ObjRef {
public:
    ObjRef() = default;
    ObjRef(World* world, std::uint32_t index, std::uint32_t generation)
        : world_(world), index_(index), generation_(generation) {}
    ObjRef(std::nullptr_t) {}

    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    GameObject& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjRef& o) const {
        return world_ == o.world_ && index_ == o.index_ && generation_ == o.generation_;
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    std::uint32_t index() const { return index_; }
    std::uint32_t generation() const { return generation_; }
    World* world() const { return world_; }

private:
    World* world_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// A reference to one component of a scene object; null once its object is destroyed.
// Components live exactly as long as their object, so the pointer is valid while the handle is.
template <class T>
class CompRef {
public:
    CompRef() = default;
    CompRef(std::nullptr_t) {}
    CompRef(ObjRef owner, T* component) : owner_(owner), ptr_(component) {}

    T* get() const { return owner_.get() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const CompRef& o) const { return owner_ == o.owner_ && ptr_ == o.ptr_; }
    const ObjRef& gameObject() const { return owner_; }

private:
    template <class> friend class CompRef;
    friend class RefVisitor;
    ObjRef owner_;
    T* ptr_ = nullptr;
};

}  // namespace engine
