#pragma once
// Applies a finished shape to the current object: copies its arrays, runs a ShapeEditJob off the
// frame and, once it has ended, writes the changed pages back as one undo step of the object
// (then the brush engine reloads and a redraw is asked for). The shape is ignored without a
// current object, for a deleted or inactive one, and while this owner's previous edit still runs.
// A shape that changes nothing records no step. The object must still be the one the job
// started on when it ends; otherwise its result is dropped.

#include "core/ThreadedJob.h"
#include "sculpt/selection/ShapeEditJob.h"

namespace morvane {

class Camera;
class Component;

class ShapeEdit {
public:
    enum class Edit { mask, trim };

    struct Settings {
        /// Written into selected vertices by a mask: 0 masks, 1 unmasks.
        float maskValue = 0.0f;
        /// Skip vertices facing away from the camera (shapes other than the lasso).
        bool backface = false;
        /// The brush settings: unmask while inverted; the back-face switch.
        static Settings ofBrush();
    };

    ShapeEdit();
    ~ShapeEdit();

    /// Starts the edit as a task of `owner`; false when it was ignored.
    bool start(Component& owner, const Camera& camera, ScreenShape shape, Edit edit, Settings settings);
    bool running() const { return job_ && job_->running(); }

    /// The trim's plane for a line on screen: it holds both end rays (so, in a perspective view,
    /// the eye). Zero normal when the rays do not span a plane.
    static TrimPlane trimPlane(const Camera& camera, Vector2 start, Vector2 end);

private:
    void apply(int objectId, int meshId);

    JobPtr<ShapeEditJob> job_;
};

}  // namespace morvane
