#pragma once

#include "platform/scene/Handle.h"

#include <unordered_map>

namespace morvane {

class Component;
class Node;
class SceneObject;

/// Originals to copies for one Node::instantiate call. References that point inside the
/// copied tree are moved to the copies; references outside it stay as they are.
class CloneMap {
public:
    /// The copy of `original`, or nullptr when it lies outside the copied tree.
    SceneObject* find(const SceneObject* original) const;

    /// `original`'s copy when inside the copied tree, else `original` itself.
    template <class T>
    T* map(T* original) const {
        if (auto* copy = find(original)) return static_cast<T*>(copy);
        return original;
    }
    template <class T>
    void remap(T*& reference) const { reference = map(reference); }
    template <class T>
    void remap(Handle<T>& reference) const { reference = Handle<T>(map(reference.get())); }

    void add(const SceneObject& original, SceneObject& copy) { copies_[&original] = &copy; }

private:
    std::unordered_map<const SceneObject*, SceneObject*> copies_;
};

}  // namespace morvane
