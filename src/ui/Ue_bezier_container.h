#pragma once
// The curve widget's editor: a square editing rectangle with draggable knot handles, the smooth
// curve through them with the area under it filled, and the published CurveSnapshot that the
// widget's front (Ue_bezier) evaluates. A press on the rectangle adds a knot and drags it; an
// interior knot dragged out of the rectangle turns red, is left out of the curve and is removed
// when released; the start and end knots slide only vertically. The widget's value is the JSON of
// its curve record, rewritten at every drag end, smoothing change, applied record, reset and
// flip. Everything here is main-thread work; only the snapshot leaves the thread.

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"
#include "platform/canvas/EventInterfaces.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "platform/store/Json.h"
#include "ui/Subscription.h"
#include "ui/UIComponent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

class Graphic;
class Material;
class MySlider_;
class Polyline;
class RectTransform;
class Texture;
class Ue_bezier;
class Ue_bezier_point;
class Ue_bezier_preview_curve;
class Ue_bezier_preview_texture;
class Ue_bezier_saveload;

class Ue_bezier_container final : public Cloneable<Ue_bezier_container>,
                                  public UIComponent,
                                  public IPointerDownHandler,
                                  public IBeginDragHandler,
                                  public IDragHandler {
public:
    /// A curve as the widget stores it; JSON keys in this order, vectors as {"x", "y", "z"}.
    struct BezierCurve {
        /// Carried along, never read.
        bool auto_smooth = true;
        /// The knots, normalised, in knot order, z 0.
        std::vector<Vector3> points;
        /// Never filled.
        std::vector<Vector3> controls_left;
        std::vector<Vector3> controls_right;
        float smooth = 0.5f;
        /// True only for the built-in curves of the saved list.
        bool prefab = false;
        /// The normalised samples of the drawn curve (z 0.5), for list previews.
        std::vector<Vector3> preview_points;

        Json toJson() const;
        /// The record of `json`; missing keys keep their defaults, values of the wrong kind
        /// give nothing and `error` says why.
        static std::optional<BezierCurve> fromJson(const Json& json, std::string* error = nullptr);
    };

    /// One knot and its handle.
    struct Point {
        NodeHandle handle;
        Handle<Ue_bezier_point> ue_Bezier_Point;
        /// The handle's lower-left corner, in screen pixels.
        Vector3 position;
        /// The knot (the handle's centre), in screen pixels.
        Vector3 position_absulute;
        /// Outside the rectangle in this frame: left out of the curve, removed when released.
        bool deletable = false;
        bool locked_x = false;
        bool locked_y = false;
        /// A drag that would leave the rectangle stops on its edge.
        bool clamp_position = false;
        /// The knot in the normalised square as last placed or read, so that a change of the
        /// rectangle's size (a layout pass, a resize) keeps the curve.
        Vector3 normalised_position;
    };
    using PointRef = std::shared_ptr<Point>;

    Ue_bezier_container();

    /// The hidden corners (0, 0) and (1, 0) that close the fill outline, the end knot and the
    /// start knot.
    PointRef point_1, point_2, point_3, point_4;
    /// The interior knots, in the order they were added.
    std::vector<PointRef> points;
    /// The ordered knots of the last rebuild.
    std::vector<PointRef> points_final2;
    PointRef current_point;
    bool draging = false;
    /// The smoothing.
    float radius = 0.5f;
    Handle<MySlider_> slider_smooth;
    /// Sampling distance of the drawn curve, in layout units.
    float spacing = 0.1f;
    /// Width and height of the blank texture given to the fill material.
    int resolution = 200;
    Vector3 default_start{0, 0, 0};
    Vector3 default_end{1, 1, 0};
    bool reset_at_start = false;
    bool started = false;
    std::optional<BezierCurve> current_curve;
    /// The editing rectangle (this node's own when unset).
    Handle<RectTransform> rect_container;
    Vector2 rect_size;
    Vector2 rect_size_half;
    /// The rectangle's centre, in screen pixels.
    Vector3 center;
    /// The handle template: a node with an Ue_bezier_point whose first child shows the knot's state.
    NodeHandle point_template;
    /// The fill material template (the curve fill shader when unset) and its current copy.
    std::shared_ptr<Material> mat_bezier_fill;
    std::shared_ptr<Material> mat_fill;
    Handle<Graphic> image_bezier_fill;
    std::shared_ptr<Texture> texture;
    /// The drawn curve's line.
    Handle<Polyline> curve_line;
    /// Samples in screen pixels (then the fill outline) and normalised.
    std::vector<Vector3> segment_points;
    std::vector<Vector3> curve_points;
    std::vector<Vector4> points_uvs;
    int points_count = 0;
    Handle<Ue_bezier_preview_curve> ue_Bezier_Preview_Curve;
    Handle<Ue_bezier_preview_texture> ue_Bezier_Preview_Texture;
    Handle<Ue_bezier_saveload> ue_Bezier_Saveload;
    /// The edit buttons: reset, flip, and add to the saved list.
    NodeHandle button_reset;
    NodeHandle button_flip;
    NodeHandle button_save_item;

    /// Replaces all knots by a normalised knot list (start knot first, end knot last).
    void set_points(const std::vector<Vector3>& normalised);
    /// Applies a record's smoothing and knots and stores the curve.
    void set_curve(const BezierCurve& curve);
    void reset();
    /// Mirrors the curve left to right.
    void flip();
    /// New smoothing, stored; ignored before set-up has finished.
    void set_smooth(float s);
    /// Adds the current curve to the saved list.
    void save_curve_item();
    /// Stores the current curve as the widget's value.
    void save_curve();
    /// Adds a knot at the pointer, without and with a drag.
    void container_click();
    void container_drag();
    /// Starts dragging `point`, or the current knot.
    void point_drag(const PointRef& point);
    void start_drag();

    /// The knots of the curve in order: start, interior knots not marked by ascending x (equal x
    /// in the order added), end.
    std::vector<PointRef> order_points2() const;
    /// The ordered knots, normalised, z 0.
    std::vector<Vector3> normalised_knots() const;
    /// A screen position in the normalised square, and back (clamped to it).
    Vector3 normalised(Vector3 screen) const;
    Vector3 screen(Vector3 normalised) const;
    /// Rebuilds the drawing and publishes a new snapshot when the curve changed.
    void make_curve();
    /// Measures the rectangle.
    void init();
    /// Re-reads every knot's positions from its handle.
    void update_poses();

    void onPointerDown(PointerEventData& data) override;
    void onBeginDrag(PointerEventData&) override {}
    void onDrag(PointerEventData&) override {}

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    RectTransform* rect() const;
    Ue_bezier* front() const;
    /// The set-up of the first frame, run early when another component (the saved list) edits
    /// the curve before this one's first frame.
    void set_up();
    PointRef create_new_point(bool and_drag, bool lock_x, bool lock_y, Vector3 pos, bool ues_pos, bool exclude_from_list,
                              bool clamp_position, bool vivible);
    /// Moves `point`'s handle so that its centre is at `target`, with the drag rules; a forced
    /// placement is never marked.
    void update_point_position(Point& point, bool forceupdate, Vector3 force_position);
    void read_position(Point& point) const;
    void destroy_point(const PointRef& point);
    void end_drag();
    void update_texture();
    void publish();

    bool set_up_ = false;
    /// A record is being applied: the slider follows it without the editor storing half of it.
    bool applying_curve_ = false;
    /// The rectangle size the knots were last placed for.
    Vector2 placedSize_;
    Subscription smooth_;
    std::vector<Subscription> buttons_;
};

}  // namespace morvane
