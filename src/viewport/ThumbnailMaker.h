#pragma once
// The thumbnail service: renders a square picture of some scene objects off screen, apart from
// the viewport camera and its render-on-demand cycle, and hands it to a callback once. At the
// end of the frame the objects are copied (sharing their meshes) onto a layer only the
// thumbnail camera sees, gathered under `objects_bounds`, their joint box centred at the origin
// and normalised to 1 unit at its largest, turned as asked and rendered; the copies are gone
// before the callback runs. Several requests of one frame run one after another, each with its
// own copies. Main thread only.

#include "platform/base/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace morvane {

class Camera;
class Material;
class RenderTarget;
class Texture;

class ThumbnailMaker : public Component {
public:
    /// One object of a request.
    struct Object {
        /// For the caller's use; not read.
        int id = 0;
        /// The node to draw; it needs a mesh renderer with a mesh (others are left out).
        NodeHandle node;
        /// The temporary copy while rendering; set by the service (gone when the callback runs).
        NodeHandle node_created;
    };
    /// Receives the picture (square, RGBA8, no mipmaps; none without a GL context) and the
    /// request's entries. The receiver owns the picture: the service keeps no reference.
    using TextureReadyDelegate =
        std::function<void(std::shared_ptr<Texture> texture, const std::vector<Object>& objects)>;

    /// Set at the first frame.
    static inline ThumbnailMaker* instance = nullptr;
    /// Sides above this are lowered to it.
    static constexpr int kMaxResolution = 4096;
    /// The side that renders into the shared small target.
    static constexpr int kSmallResolution = 50;

    ThumbnailMaker();
    ~ThumbnailMaker() override;

    /// The shared 50 x 50 target (RGBA8, 24-bit depth), made at the first frame.
    std::shared_ptr<RenderTarget> small_render;
    /// The side of requests that ask for -1.
    int default_resolution = 256;
    /// Seen by the thumbnail camera only; the viewport camera must leave it out.
    int objects_layer = 31;
    /// The thumbnail camera and the node the copies are gathered under (at the origin); both
    /// are made at the first frame when the scene gives none.
    Handle<Camera> rendering_camera;
    NodeHandle objects_bounds;
    /// Draws the copies when the caller does not want the objects' own materials.
    std::shared_ptr<Material> objects_material;

    /// Starts one thumbnail task and returns at once; `textureReady` runs exactly once, at the
    /// end of this frame (unless the service goes away first). `resolution` is the side in
    /// pixels (-1: default_resolution, 50: the shared small target; others are taken into
    /// 1..kMaxResolution); in perspective the camera stands `zoom` in front of the gathered
    /// objects (0.5 + zoom from their centre, so it never stands inside them), in orthographic
    /// projection `zoom` is half the visible height; `rotation` (Euler degrees) turns them.
    /// `wait_end_of_frame` has no effect: every task waits for the end of the frame.
    void renderObjects(std::vector<Object> objects, bool use_materials, TextureReadyDelegate textureReady,
                       int resolution, float zoom, Vector3 rotation, bool wait_end_of_frame, bool useOrtho);
    /// The task itself, for callers that keep its handle and start it themselves.
    Task render(std::vector<Object> objects, bool use_materials, TextureReadyDelegate textureReady, int resolution,
                float zoom, Vector3 rotation, bool wait_end_of_frame, bool useOrtho);

protected:
    void start() override;
    void onDestroy() override;

private:
    /// The shared target, and the camera and gathering node the scene did not give.
    void setUp();
    /// Copies the drawable entries onto the thumbnail layer under `objects_bounds`, centred and
    /// normalised.
    void gatherCopies(std::vector<Object>& objects, bool use_materials);
    /// Renders the gathered copies; the picture is read back unless a mesh is still filling its
    /// GPU copy and `lastTry` is false (then none).
    std::shared_ptr<Texture> shoot(int resolution, float zoom, Vector3 rotation, bool useOrtho, bool lastTry);
};

}  // namespace morvane
