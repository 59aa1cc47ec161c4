#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/Task.h"
#include "platform/scene/UpdateOrder.h"

#include <memory>

namespace morvane {

class CloneMap;
class Node;
class Transform;

/// Behaviour attached to a Node. Override the hooks you need; the frame loop calls them:
///   awake()       once, when the node is first active in the hierarchy (or at once if it is);
///   onEnable()    every time the component becomes active and enabled;
///   start()       once, at the start of the first frame it is active and enabled;
///   update()      every frame in the early pass, in updateOrder() slot order;
///   lateUpdate()  every frame in the late pass, in lateUpdateOrder() slot order;
///   onDisable()   every time it stops being active and enabled (hidden, disabled, destroyed);
///   onDestroy()   once, when destroyed after having awoken.
/// While active and enabled it also hears of hierarchy changes (layouts rely on these):
///   onTransformParentChanged()    its node was moved under another parent;
///   onTransformChildrenChanged()  a child of its node was added, removed or reordered.
/// Construct components only through Node::addComponent; node() is valid from awake() on.
/// Components that templates carry must be cloneable: derive from Cloneable<YourType>.
class Component : public SceneObject {
public:
    virtual ~Component();

    Node& node() const { return *node_; }
    Transform& transform() const;

    /// The component's own switch (default on).
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled and its node active in the hierarchy: true from onEnable() to onDisable().
    bool isActiveAndEnabled() const { return live_; }

    /// Removes the component from its node at once (onDisable/onDestroy as due, owned tasks stop);
    /// freed at the end of the frame.
    void destroy();

    /// Starts a task owned by this component: it runs at once up to its first wait, and stops
    /// when this component is destroyed or its node is hidden. Refused (empty handle, warning
    /// logged) while the node is not active in the hierarchy.
    TaskHandle startTask(Task task);
    /// Stops every task this component owns.
    void stopAllTasks();

    /// Slot in the early and late passes; read when the component is enabled.
    virtual int updateOrder() const { return UpdateOrder::Default; }
    virtual int lateUpdateOrder() const { return UpdateOrder::Default; }

    /// A fresh copy for Node::instantiate (not attached, not awoken). The default refuses
    /// (returns nullptr, which instantiate reports as an error); Cloneable<T> copy-constructs.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    /// Called on the copy after the whole tree is cloned, before any hook: re-point references
    /// to nodes and components of the copied tree with map.remap(...).
    virtual void remapReferences(const CloneMap& map) {}

protected:
    Component() = default;
    /// Copies the enabled switch only; the copy has its own id and life cycle.
    Component(const Component& other) : SceneObject(), enabled_(other.enabled_) {}

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The empty hooks note that they are empty, so the frame loop stops calling them.
    virtual void update() { updates_ = false; }
    virtual void lateUpdate() { lateUpdates_ = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTransformParentChanged() {}
    virtual void onTransformChildrenChanged() {}

private:
    friend class Node;
    friend class FrameLoop;
    friend class TaskScheduler;

    /// Runs one hook; an exception it throws is logged, not passed on.
    void call(void (Component::*hook)());
    /// Brings awoken/live in line with the node's activation and the enabled switch.
    void refreshLive();
    /// Destruction hooks and task stop; leaves the component dead but still attached.
    void destroyNow();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    /// Currently counted active-and-enabled (onEnable called, onDisable not yet).
    bool live_ = false;
    /// Cleared once the empty update() or lateUpdate() above has run.
    bool updates_ = true;
    bool lateUpdates_ = true;
    int ownedTasks_ = 0;
};

}  // namespace morvane
