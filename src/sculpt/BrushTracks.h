#pragma once
// BrushTracks (single instance BrushTracks::instance): the brush cursor. After each brush pass
// the brush engine hands it the sample and its mirror or radial copies; it shows a ring at the
// brush point, flat on the screen (screen-relative brush size) or lying in the scene (world
// size, brushtrack_world), and one small dot per copy. The stroke end, a second touch or any
// caller hides it. The brush settings' size and strength sliders also show the world ring at a
// fixed point while they are dragged. Dot objects are made on demand and reused. Main thread only.

#include "platform/base/Color.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <span>
#include <vector>

namespace morvane {

class Camera;
class RectTransform;
class Shape;
class UiImage;
class Ue_button_group;
class myToggle;

class BrushTracks final : public Cloneable<BrushTracks> {
public:
    static inline BrushTracks* instance = nullptr;

    /// The viewport camera (the main camera when unset).
    Handle<Camera> camera;
    /// The screen-space canvas node that holds the screen ring and the dots.
    NodeHandle canvas;
    /// The screen ring.
    Handle<Shape> brushtrack_main;
    /// The hidden dot template (a node under `canvas`).
    NodeHandle dot;
    /// The dots made so far, one per copy.
    std::vector<NodeHandle> dots;
    /// The world ring's node (it carries brushtrack_world), its rectangle, its centre dot and
    /// the image whose alpha shows the strength. The world ring lives on a world-space canvas
    /// of its own: when these are unset at start they are taken from brushtrack_world::instance.
    NodeHandle world_brushtrack;
    Handle<RectTransform> world_brushtrack_rect;
    Handle<Shape> world_brushtrack_dot;
    Handle<UiImage> world_brushtrack_alpha;
    /// The cursor is drawn at all (on without a switch).
    Handle<myToggle> toggle_visible;
    /// The brush-size mode: item 1 selected means world size, so the world ring is drawn.
    Handle<Ue_button_group> button_Group_brushsize;
    Color brush_color = Color::white;
    /// The cursor is up.
    bool drawing = false;

    BrushTracks() = default;
    BrushTracks(const BrushTracks& other);
    ~BrushTracks() override;

    /// Positions and normals of the copies in the current object's unscaled frame (index 0 the
    /// sample itself), and the object node's rotation, local scale (not used) and position.
    void draw(std::span<const Vector3> positions, std::span<const Vector3> noemals, Quaternion rotation,
              Vector3 scale, Vector3 position);
    void hide();
    /// At least `number` dots exist; the template stays hidden.
    void init(int number);

    // The slider read-outs.
    void set_world_brush_size(float size, Vector3 position, bool show);
    void set_world_brush_strength(float value, Vector3 position, bool show);
    void end_world_brush_change();

    /// Whether the world ring (rather than the screen ring) is drawn.
    bool worldSize() const;

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void adoptWorldRing();
    /// `camera`, or the main camera when none is set.
    Camera* viewCamera() const;
    /// A screen-canvas node's rotation that turns its forward axis onto the world direction as
    /// the camera sees it.
    static Quaternion facingInView(const Camera& cam, Vector3 direction);
    /// `world` projected to the screen, in pixels (z 0).
    static Vector3 toScreen(const Camera& cam, Vector3 world);
};

}  // namespace morvane
