#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

// Rewrites the handle fields of a copy made by Instantiate: a handle that points inside the
// original points to the matching object of the copy; handles to outside objects stay.
class RefVisitor {
public:
    explicit RefVisitor(const std::unordered_map<std::uint32_t, GameObject*>& copyOf) : copyOf_(copyOf) {}

    void operator()(ObjRef& r) const {
        if (GameObject* copy = lookup(r)) r = copy->ref();
    }

    template <class T>
    void operator()(CompRef<T>& r) const {
        GameObject* copy = lookup(r.owner_);
        if (!copy || !r.ptr_) return;
        const auto& from = r.owner_->components();
        for (std::size_t i = 0; i < from.size(); ++i)
            if (from[i].get() == static_cast<const Component*>(r.ptr_)) {
                r = CompRef<T>(copy->ref(), dynamic_cast<T*>(copy->components()[i].get()));
                return;
            }
    }

    template <class T>
    void operator()(std::vector<T>& list) const {
        for (auto& r : list) (*this)(r);
    }

private:
    GameObject* lookup(const ObjRef& r) const {
        if (!r.get()) return nullptr;
        const auto it = copyOf_.find(r.index());
        return it == copyOf_.end() ? nullptr : it->second;
    }
    const std::unordered_map<std::uint32_t, GameObject*>& copyOf_;
};

}  // namespace engine
