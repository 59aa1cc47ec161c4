#pragma once
// The world ring of the brush cursor: a ring lying in the scene at the brush point. Once per
// frame in the late pass it keeps its line width and its centre dot at a constant size on
// screen whatever the camera's distance, takes its rotation from the camera while
// update_rotation is set, and hides itself while the primary touch is up.

#include "platform/base/Vector3.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class Camera;
class Shape;
class UiImage;

class brushtrack_world final : public Cloneable<brushtrack_world> {
public:
    static inline brushtrack_world* instance = nullptr;
    /// The ring turns with the camera by itself; off while a stroke places it.
    static inline bool update_rotation = true;

    Handle<Camera> cam;
    Handle<Shape> shape;
    Handle<Shape> shape_dot;
    /// The image whose alpha shows the brush strength.
    Handle<UiImage> strength;
    /// In screen-scale units.
    float thickness = 0.1f;
    float dot_size = 1.0f;

    /// The pixels two world units span at `from` (the viewport's measure: 0 behind the camera).
    static float get_scale_factor(Vector3 from, const Camera& camera);

    /// Applies the line width, dot size and rotation for the current camera (the late pass
    /// does it every frame).
    void updateSize();

    void remapReferences(const CloneMap& map) override;

protected:
    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;
};

}  // namespace morvane
