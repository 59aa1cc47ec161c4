#pragma once

#include "platform/scene/SceneObject.h"

#include <memory>
#include <type_traits>

namespace morvane {

class Node;

/// Weak reference to a node or component that reads empty (null) as soon as the object is
/// destroyed, in the same frame. Cheap to copy; compare by identity.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    /// Handle to `object` (nullptr gives an empty handle).
    Handle(T* object) : object_(object) {
        if (object) life_ = object->lifetime();
    }
    /// Converts from a handle of a derived type.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    /// The object, or nullptr when empty or destroyed.
    T* get() const { return life_ && life_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Handle(); }

    /// Same object (two destroyed or empty handles are equal).
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const Lifetime> life_;
};

using NodeHandle = Handle<Node>;

}  // namespace morvane
