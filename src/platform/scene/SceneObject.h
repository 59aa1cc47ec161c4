#pragma once

#include <memory>

namespace morvane {

/// Shared between a scene object and the handles to it; `alive` drops to false the moment the
/// object is destroyed, while its memory lives on until the end of the frame.
struct Lifetime {
    bool alive = true;
};

/// Base of nodes and components: a process-unique instance id and a lifetime that handles watch.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    /// Unique for the run (ids are never reused), positive.
    int instanceId() const { return instanceId_; }
    /// False from the moment destroy() was called on the object or an ancestor.
    bool alive() const { return life_->alive; }
    std::shared_ptr<const Lifetime> lifetime() const { return life_; }

protected:
    SceneObject();
    ~SceneObject();
    void markDestroyed() { life_->alive = false; }

private:
    int instanceId_;
    std::shared_ptr<Lifetime> life_;
};

}  // namespace morvane
