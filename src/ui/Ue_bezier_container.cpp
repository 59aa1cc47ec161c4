/*
 * Edits a curve as draggable knots in a rectangle and turns them into a drawn line, a fill
 * outline, stored JSON and a snapshot for the Ue_bezier above it. Knots are edited in world
 * coordinates; normalised() and screen() convert to and from the 0..1 square used for storing and
 * publishing. set_up() has to come before work on the knots, so set_points(), set_curve() and the
 * container's click and drag call it first. lateUpdate() then rebuilds the curve through
 * make_curve(), which ends in update_texture() and publish(). point_4 and point_3 are the curve's
 * left and right ends, point_1 and point_2 the fill's bottom corners.
 */
#include "ui/Ue_bezier_container.h"

#include "core/Inputs.h"
#include "platform/base/Log.h"
#include "platform/base/NumberFormat.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Polyline.h"
#include "platform/canvas/RectTransform.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Texture.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/BezierSpline.h"
#include "ui/ClickListen.h"
#include "ui/CurveShaders.h"
#include "ui/CurveSnapshot.h"
#include "ui/MySlider_.h"
#include "ui/UiListen.h"
#include "ui/Ue_bezier.h"
#include "ui/Ue_bezier_point.h"
#include "ui/Ue_bezier_preview_curve.h"
#include "ui/Ue_bezier_preview_texture.h"
#include "ui/Ue_bezier_saveload.h"
#include "ui/uiCanvas.h"

#include <algorithm>
#include <cmath>

namespace morvane {

namespace {

// The most samples one segment is cut into, whatever the spacing.
constexpr int kMaxSegmentSamples = 4096;

// The float's shortest text read back as a double, so JSON shows 0.1 and not 0.10000000149.
double shortest(float f) { return NumberFormat::parseDouble(NumberFormat::toString(f)).value_or(f); }

Json vectorJson(const Vector3& v) { return Json{{"x", shortest(v.x)}, {"y", shortest(v.y)}, {"z", shortest(v.z)}}; }

Json listJson(const std::vector<Vector3>& list) {
    Json out = Json::array();
    for (const Vector3& v : list) out.push_back(vectorJson(v));
    return out;
}

// A missing key succeeds and leaves out untouched; a missing coordinate reads as 0, so {"x": 0.5}
// becomes (0.5, 0, 0). A bad entry returns false with the earlier points already in out, and
// fromJson() then drops the whole record.
bool readList(const Json& json, const char* key, std::vector<Vector3>& out, std::string* error) {
    if (!json.contains(key)) return true;
    const Json& list = json[key];
    if (!list.is_array()) return setError(error, std::string("\"") + key + "\" is no list"), false;
    out.clear();
    for (const Json& v : list) {
        Vector3 p;
        for (int axis = 0; axis < 3; ++axis) {
            const char* name = axis == 0 ? "x" : axis == 1 ? "y" : "z";
            if (!v.is_object() || (v.contains(name) && !v[name].is_number()))
                return setError(error, std::string("a point of \"") + key + "\" is no {x, y, z}"), false;
            p[axis] = v.contains(name) ? v[name].get<float>() : 0.0f;
        }
        out.push_back(p);
    }
    return true;
}

}  // namespace

Json Ue_bezier_container::BezierCurve::toJson() const {
    Json out;
    out["auto_smooth"] = auto_smooth;
    out["points"] = listJson(points);
    out["controls_left"] = listJson(controls_left);
    out["controls_right"] = listJson(controls_right);
    out["smooth"] = shortest(smooth);
    out["prefab"] = prefab;
    out["preview_points"] = listJson(preview_points);
    return out;
}

// Absent keys keep the defaults of BezierCurve, so a partial record still loads; a present key of
// the wrong type rejects the record as a whole.
std::optional<Ue_bezier_container::BezierCurve> Ue_bezier_container::BezierCurve::fromJson(const Json& json, std::string* error) {
    if (!json.is_object()) return setError(error, "a curve record is no object"), std::nullopt;
    BezierCurve curve;
    for (const auto& [key, flag] : {std::pair{"auto_smooth", &curve.auto_smooth}, std::pair{"prefab", &curve.prefab}}) {
        if (!json.contains(key)) continue;
        if (!json[key].is_boolean()) return setError(error, std::string("\"") + key + "\" is no boolean"), std::nullopt;
        *flag = json[key].get<bool>();
    }
    if (json.contains("smooth")) {
        if (!json["smooth"].is_number()) return setError(error, "\"smooth\" is no number"), std::nullopt;
        curve.smooth = json["smooth"].get<float>();
    }
    if (!readList(json, "points", curve.points, error) || !readList(json, "controls_left", curve.controls_left, error) ||
        !readList(json, "controls_right", curve.controls_right, error) ||
        !readList(json, "preview_points", curve.preview_points, error))
        return std::nullopt;
    return curve;
}

Ue_bezier_container::Ue_bezier_container() {
    type = Type::BezierCurve;
    // The curve is stored as one JSON text, hence the string value.
    typeValue = TypeValue::_string;
}

void Ue_bezier_container::remapReferences(const CloneMap& map) {
    map.remap(slider_smooth);
    map.remap(rect_container);
    map.remap(point_template);
    map.remap(image_bezier_fill);
    map.remap(curve_line);
    map.remap(ue_Bezier_Preview_Curve);
    map.remap(ue_Bezier_Preview_Texture);
    map.remap(ue_Bezier_Saveload);
    map.remap(button_reset);
    map.remap(button_flip);
    map.remap(button_save_item);
    mat_fill.reset();  // each copy draws its own outline
    // Knots belong to the original's handles; a copy makes its own at start.
    point_1 = point_2 = point_3 = point_4 = current_point = nullptr;
    points.clear();
    points_final2.clear();
}

RectTransform* Ue_bezier_container::rect() const {
    return rect_container ? rect_container.get() : node().getComponent<RectTransform>();
}

Ue_bezier* Ue_bezier_container::front() const { return node().getComponentInParent<Ue_bezier>(); }

// Refreshes the world size and centre that the conversions read, so it has to run before them once
// the rectangle has moved. Corners (100, 50) and (300, 150) give size (200, 100) and centre (200,
// 100). Without a rectangle the last values stay.
void Ue_bezier_container::init() {
    const RectTransform* r = rect();
    if (!r) return;
    const auto c = r->worldCorners();
    rect_size = {c[2].x - c[0].x, c[2].y - c[0].y};
    rect_size_half = rect_size / 2;
    center = Vector3((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0);
}

// World position to the 0..1 square: with centre 200 and width 200, x = 120 gives (120 - 200) /
// 200 + 0.5 = 0.1. Nothing is clamped here, so a knot outside the rectangle gives a value beyond
// 0..1; an axis without size gives 0.
Vector3 Ue_bezier_container::normalised(Vector3 p) const {
    // To a millionth: the pixel round trip leaves noise such as 0.099999994 in the stored curve.
    auto axis = [](float v, float c, float size) { return size > 0 ? std::round(((v - c) / size + 0.5f) * 1e6f) / 1e6f : 0.0f; };
    return {axis(p.x, center.x, rect_size.x), axis(p.y, center.y, rect_size.y), 0.0f};
}

// The way back from normalised(), but clamped: with the same rectangle 0.1 gives 200 - 100 + 20 =
// 120, and 1.2 lands on the right edge.
Vector3 Ue_bezier_container::screen(Vector3 n) const {
    return {center.x - rect_size_half.x + std::clamp(n.x, 0.0f, 1.0f) * rect_size.x,
            center.y - rect_size_half.y + std::clamp(n.y, 0.0f, 1.0f) * rect_size.y, 0.0f};
}

void Ue_bezier_container::start() { set_up(); }

void Ue_bezier_container::set_up() {
    if (set_up_) return;
    // Set before the work, because set_points() below calls set_up() again and would otherwise
    // recurse.
    set_up_ = true;
    defaultValue = std::string();
    loadValue(0);
    if (Node* t = point_template.get()) t->setActive(false);
    if (GlContext::current() && !texture)
        texture = Texture::fromImage(Image(std::max(resolution, 1), std::max(resolution, 1), Color32(255, 255, 255, 255)));
    init();
    // The size the knots are placed for; lateUpdate() places them anew once the rectangle differs
    // from it.
    placedSize_ = rect_size;
    // The bottom corners are hidden and locked on both axes. The curve's ends are visible and
    // locked on x, so a drag slides them up and down. All four stay out of points, which holds the
    // interior knots; order_points2() adds the ends itself.
    point_1 = create_new_point(false, true, true, screen({0, 0, 0}), true, true, false, false);
    point_2 = create_new_point(false, true, true, screen({1, 0, 0}), true, true, false, false);
    point_3 = create_new_point(false, true, false, screen({1, 1, 0}), true, true, true, true);
    point_4 = create_new_point(false, true, false, screen({0, 0, 0}), true, true, true, true);
    make_curve();

    const std::string stored = asString(currentValue);
    std::optional<BezierCurve> record;
    if (!stored.empty()) {
        std::string error;
        if (std::optional<Json> json = parseJson(stored, &error)) record = BezierCurve::fromJson(*json, &error);
        if (!record) Log::warning("curve \"" + Id + "\": the stored curve cannot be read (" + error + "); the default stands");
    }
    // The default curve already stands at this point, so a missing or unreadable record needs no
    // further work. With a record, radius is set before set_points(), because that call rebuilds
    // and publishes the curve with it.
    if (record) {
        current_curve = record;
        radius = record->smooth;
        if (!record->points.empty()) set_points(record->points);
        if (MySlider_* s = slider_smooth.get()) s->setValue(radius);
    } else if (MySlider_* s = slider_smooth.get()) {
        radius = s->value;
    }
    // Subscribed after setValue() above, so loading a record does not come back as a change made
    // by the user.
    if (MySlider_* s = slider_smooth.get()) smooth_ = listen(*s, s->Onchange, [this](float v) { set_smooth(v); });
    for (const auto& [button, action] : {std::pair{button_reset, &Ue_bezier_container::reset},
                                         std::pair{button_flip, &Ue_bezier_container::flip},
                                         std::pair{button_save_item, &Ue_bezier_container::save_curve_item}})
        if (Node* b = button.get()) buttons_.push_back(listenClick(*b, [this, action] { (this->*action)(); }));
    started = true;
    // Last, so it replaces a loaded curve and saves the default over it.
    if (reset_at_start) reset();
}

void Ue_bezier_container::onDestroy() {
    for (const PointRef& p : {point_1, point_2, point_3, point_4}) destroy_point(p);
    for (const PointRef& p : points) destroy_point(p);
    points.clear();
}

// Makes a knot and its handle node. With ues_pos it goes to pos; otherwise pos is ignored and it
// goes to the pointer. With and_drag it also becomes the current point, which lateUpdate() moves
// with the pointer.
Ue_bezier_container::PointRef Ue_bezier_container::create_new_point(bool and_drag, bool lock_x, bool lock_y, Vector3 pos,
                                                                    bool ues_pos, bool exclude_from_list, bool clamp_position,
                                                                    bool vivible) {
    RectTransform* r = rect();
    Node* parent = r ? &r->node() : &node();
    Node* handle = nullptr;
    if (const Node* t = point_template.get()) {
        handle = &Node::instantiate(*t, parent, false);
    } else {
        // Without a template a bare node stands in, so the knot still has a rectangle to read its
        // position from.
        handle = &Node::create("Knot", parent);
        handle->addComponent<RectTransform>().setSizeDelta({40, 40});
    }
    handle->setActive(vivible);
    auto point = std::make_shared<Point>();
    point->handle = NodeHandle(handle);
    point->locked_x = lock_x;
    point->locked_y = lock_y;
    point->clamp_position = clamp_position;
    if (auto* h = handle->getComponent<Ue_bezier_point>()) {
        h->point = point;
        h->ue_Bezier_Container = Handle<Ue_bezier_container>(this);
        point->ue_Bezier_Point = Handle<Ue_bezier_point>(h);
    }
    if (!exclude_from_list) points.push_back(point);
    read_position(*point);
    update_point_position(*point, ues_pos, pos);
    if (and_drag) point_drag(point);
    return point;
}

// Reads the knot back from its handle: position is the lower left corner, position_absulute the
// centre, which the curve runs through. While the rectangle has no size, normalised_position keeps
// its last value, so the knot's place survives a collapsed layout.
void Ue_bezier_container::read_position(Point& point) const {
    Node* handle = point.handle.get();
    const RectTransform* r = handle ? handle->getComponent<RectTransform>() : nullptr;
    if (!r) return;
    const auto c = r->worldCorners();
    point.position = Vector3(c[0].x, c[0].y, 0);
    point.position_absulute = Vector3((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0);
    if (rect_size.x > 0 && rect_size.y > 0) point.normalised_position = normalised(point.position_absulute);
}

// Moves the handle to force_position, or to the pointer when forceupdate is false. A forced move
// skips the clamp, the locks and the deletion test.
void Ue_bezier_container::update_point_position(Point& point, bool forceupdate, Vector3 force_position) {
    read_position(point);  // the handle may have moved with the rectangle
    Vector3 target = forceupdate ? force_position : Vector3(Inputs::positon.x, Inputs::positon.y, 0);
    if (!forceupdate) {
        const float left = center.x - rect_size_half.x, right = center.x + rect_size_half.x;
        const float bottom = center.y - rect_size_half.y, top = center.y + rect_size_half.y;
        const bool outside = target.x > right || target.x < left || target.y > top || target.y < bottom;
        // Judged on the raw pointer, before the clamp pulls it back inside. A knot locked on
        // either axis cannot be deleted, which protects both ends of the curve.
        point.deletable = outside && !point.locked_x && !point.locked_y;
        if (point.clamp_position) {
            target.x = std::clamp(target.x, left, right);
            target.y = std::clamp(target.y, bottom, top);
        }
        // The locks come after the clamp and restore the present centre on their axis: a left end
        // at x = 100 with the pointer at (250, 120) goes to (100, 120).
        if (point.locked_x) target.x = point.position_absulute.x;
        if (point.locked_y) target.y = point.position_absulute.y;
    } else {
        point.deletable = false;
    }
    Node* handle = point.handle.get();
    if (!handle) return;
    // The first child turns red while letting go would delete the knot.
    if (handle->childCount() > 0)
        if (auto* state = handle->child(0).getComponent<Graphic>())
            state->setColor(point.deletable ? Color(1, 0, 0, 1) : Color(1, 1, 1, 1));
    Transform& t = handle->transform();
    // The node moves by the distance between centres, since its own position is the pivot, which
    // need not be the centre.
    const Vector3 shift = target - point.position_absulute;
    t.setPosition(t.position() + Vector3(shift.x, shift.y, 0));
    read_position(point);
    // Taken from the exact target and not from the handle read back, so errors do not build up
    // over repeated resizes.
    if (forceupdate && rect_size.x > 0 && rect_size.y > 0) point.normalised_position = normalised(target);
}

void Ue_bezier_container::destroy_point(const PointRef& point) {
    if (!point) return;
    if (Node* handle = point->handle.get()) handle->destroy();
    point->handle.reset();
}

void Ue_bezier_container::update_poses() {
    for (const PointRef& p : {point_1, point_2, point_3, point_4})
        if (p) read_position(*p);
    for (const PointRef& p : points) read_position(*p);
}

// The knots in curve order: left end, interior by x, right end. Knots marked deletable are left
// out, so the curve already shows the removal while the drag is still outside. The stable sort
// keeps knots of equal x in list order, so they do not swap between frames.
std::vector<Ue_bezier_container::PointRef> Ue_bezier_container::order_points2() const {
    std::vector<PointRef> interior;
    for (const PointRef& p : points)
        if (!p->deletable) interior.push_back(p);
    std::stable_sort(interior.begin(), interior.end(),
                     [](const PointRef& a, const PointRef& b) { return a->position_absulute.x < b->position_absulute.x; });
    std::vector<PointRef> ordered;
    if (point_4) ordered.push_back(point_4);
    ordered.insert(ordered.end(), interior.begin(), interior.end());
    if (point_3) ordered.push_back(point_3);
    return ordered;
}

std::vector<Vector3> Ue_bezier_container::normalised_knots() const {
    std::vector<Vector3> out;
    for (const PointRef& p : order_points2()) out.push_back(normalised(p->position_absulute));
    return out;
}

// Rebuilds what derives from the knots: samples, line, previews, fill outline and snapshot. With
// fewer than two knots it stops early and the last samples stay.
void Ue_bezier_container::make_curve() {
    init();
    points_final2 = order_points2();
    std::vector<Vector3> knots;
    for (const PointRef& p : points_final2) knots.push_back(p->position_absulute);
    if (knots.size() < 2) return;
    std::vector<Vector3> first, second;
    BezierSpline::GetCurveControlPoints(knots, first, second);

    const float scale = uiCanvas::getScale().y;
    const float step = spacing * scale;
    segment_points.clear();
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const Vector3 a = knots[i], b = knots[i + 1];
        segment_points.push_back(a);
        const float length = (b - a).magnitude();
        // A length of 100 at step 8 gives 12.5, so 13 pieces with 12 samples between the knots.
        // The cap is applied while the number is still a float, so a huge quotient cannot overflow
        // the int. Coinciding knots give 0 pieces and add just the two ends.
        const int c = step > 0 ? int(std::min(std::ceil(length / step), float(kMaxSegmentSamples))) : 1;
        if (c > 1) {
            // radius scales the control arms: 1 keeps the computed control points, 0 puts them on
            // the knots and makes the segment straight. With a.x = 0, first.x = 30 and radius 0.5
            // the control point sits at x = 15.
            const Vector3 p1 = a + (first[i] - a) * radius;
            const Vector3 p2 = b + (second[i] - b) * radius;
            for (int j = 1; j < c; ++j) segment_points.push_back(CurveSnapshot::CalculatePosition(float(j) / float(c), a, p1, p2, b));
        }
        // An inner knot is pushed twice, as the end of one segment and the start of the next.
        segment_points.push_back(b);
    }
    if (Polyline* line = curve_line.get()) {
        std::vector<Vector2> local;
        local.reserve(segment_points.size());
        // The samples are world positions, but the line takes points in its own node's space.
        const Transform& t = line->node().transform();
        for (const Vector3& s : segment_points) {
            const Vector3 p = t.InverseTransformPoint(s);
            local.push_back({p.x, p.y});
        }
        line->setPoints(std::move(local));
    }
    curve_points.clear();
    for (const Vector3& s : segment_points) {
        Vector3 n = normalised(s);
        n.z = 0.5f;
        curve_points.push_back(n);
    }
    if (Ue_bezier_preview_curve* preview = ue_Bezier_Preview_Curve.get()) preview->set_curve(curve_points, true);
    if (Ue_bezier_preview_texture* preview = ue_Bezier_Preview_Texture.get()) preview->set_curve(curve_points);
    // The bottom corners join after the line and the previews have taken the open curve. The
    // outline then runs from the bottom left corner along the curve to the bottom right corner.
    if (point_1) segment_points.insert(segment_points.begin(), point_1->position_absulute);
    if (point_2) segment_points.push_back(point_2->position_absulute);
    update_texture();
    publish();
}

void Ue_bezier_container::update_texture() {
    if (!point_1 || !point_2 || !point_3 || !point_4) return;
    points_uvs.clear();
    for (const Vector3& p : segment_points) points_uvs.push_back(Vector4(p.x, p.y, 0, 0));
    points_count = int(points_uvs.size());
    Graphic* image = image_bezier_fill.get();
    if (!image) return;
    // One copy per editor, updated in place: this runs every frame.
    if (!mat_fill)
        mat_fill = mat_bezier_fill ? std::make_shared<Material>(*mat_bezier_fill)
                                   : std::make_shared<Material>(CurveShaders::fill(), "curve fill");
    if (texture) mat_fill->setTexture("_MainTex", texture);
    // The count sent is that of the fitted list, so it matches the array set next; points_count
    // keeps the size before fitting.
    const std::vector<Vector4> outline = CurveShaders::fitted(points_uvs);
    mat_fill->setInt("_pointsCount", int(outline.size()));
    mat_fill->setVectorArray("_Points", outline);
    image->setMaterial(mat_fill);
}

// Hands the curve to the front for its readers. If the snapshot cannot be made, a warning is
// logged and the last published one stays.
void Ue_bezier_container::publish() {
    Ue_bezier* f = front();
    if (!f) return;
    const std::vector<Vector3> knots = normalised_knots();
    const std::shared_ptr<const CurveSnapshot> current = f->curve().load();
    const std::span<const Vector3> shown = current->knots();
    // make_curve() runs each frame, so an unchanged curve stops here instead of building a new
    // snapshot. Exact comparison works because normalised() rounds away the pixel noise.
    if (current->smooth() == radius && std::equal(shown.begin(), shown.end(), knots.begin(), knots.end())) return;
    BezierSpline::Error error;
    if (std::shared_ptr<const CurveSnapshot> snapshot = CurveSnapshot::create(knots, radius, &error))
        f->curve().publish(std::move(snapshot));
    else
        Log::warning("curve \"" + Id + "\": " + error.message);
}

void Ue_bezier_container::lateUpdate() {
    init();
    // Has to come before update_poses(), which would overwrite normalised_position with the
    // handles' places in the resized rectangle. A knot at 0.5 returns to the middle whether the
    // width is now 200 or 400.
    if (rect_size.x > 0 && rect_size.y > 0 && !(rect_size == placedSize_)) {
        // The rectangle changed size: put every knot back at its place in the square.
        for (const PointRef& p : {point_1, point_2, point_3, point_4})
            if (p) update_point_position(*p, true, screen(p->normalised_position));
        for (const PointRef& p : points) update_point_position(*p, true, screen(p->normalised_position));
        placedSize_ = rect_size;
    }
    // The release is handled before the move, so the knot stays where the previous pass left it,
    // and the deletable flag from that pass decides whether it goes.
    if (draging && Inputs::up) end_drag();
    if (draging && current_point) update_point_position(*current_point, false, {});
    update_poses();
    make_curve();
}

void Ue_bezier_container::end_drag() {
    if (current_point && current_point->deletable) {
        destroy_point(current_point);
        std::erase(points, current_point);
    }
    save_curve();
    draging = false;
    current_point = nullptr;
}

// Reuses the loaded record, so its flags and control lists carry over while the knots and the
// smoothing are replaced. The preview points are emptied; save_curve_item() is what stores them.
void Ue_bezier_container::save_curve() {
    if (!current_curve) current_curve = BezierCurve();
    current_curve->points = normalised_knots();
    current_curve->preview_points.clear();
    current_curve->smooth = radius;
    currentValue = toJsonText(current_curve->toJson());
    saveValue();
}

// Replaces the curve's knots without saving; the callers save. Of four entries, 0 becomes the left
// end, 3 the right end, and 1 and 2 interior knots. A single entry serves as both ends, and an
// empty list changes nothing.
void Ue_bezier_container::set_points(const std::vector<Vector3>& list) {
    set_up();
    if (list.empty()) return;
    for (const PointRef& p : points) destroy_point(p);
    points.clear();
    destroy_point(point_3);
    destroy_point(point_4);
    init();
    point_4 = create_new_point(false, true, false, screen(list.front()), true, true, true, true);
    point_3 = create_new_point(false, true, false, screen(list.back()), true, true, true, true);
    for (std::size_t i = 1; i + 1 < list.size(); ++i) create_new_point(false, false, false, screen(list[i]), true, false, false, true);
    // A drag in progress is dropped, because the handle it was moving may just have been
    // destroyed.
    draging = false;
    current_point = nullptr;
    update_poses();
    make_curve();
}

void Ue_bezier_container::set_curve(const BezierCurve& curve) {
    set_up();
    radius = curve.smooth;
    if (MySlider_* s = slider_smooth.get()) {
        // Setting the slider can raise its change event. Without this flag set_smooth() would save
        // the new smoothing together with the old knots.
        applying_curve_ = true;
        s->setValue(radius);
        applying_curve_ = false;
    }
    set_points(curve.points);
    save_curve();
}

// Puts back the two default ends and drops the interior knots; the smoothing stays as it is.
void Ue_bezier_container::reset() {
    set_points({default_start, default_end});
    save_curve();
}

// Mirrors the curve left to right. The order is reversed too, because set_points() takes the first
// and last entries as the ends: (0, 0), (0.2, 0.6), (1, 1) becomes (0, 1), (0.8, 0.6), (1, 0).
void Ue_bezier_container::flip() {
    std::vector<Vector3> knots = normalised_knots();
    std::reverse(knots.begin(), knots.end());
    for (Vector3& k : knots) k.x = 1.0f - k.x;
    set_points(knots);
    save_curve();
}

void Ue_bezier_container::set_smooth(float s) {
    // Slider changes are ignored until set-up is done and while set_curve() moves the slider
    // itself.
    if (!started || applying_curve_) return;
    radius = s;
    make_curve();
    save_curve();
}

// Adds the present curve to the list of saved curves and leaves the editor's own stored value
// alone. Poses and curve are refreshed first, so that knots and preview samples belong together.
void Ue_bezier_container::save_curve_item() {
    set_up();
    update_poses();
    make_curve();
    BezierCurve record;
    record.points = normalised_knots();
    record.smooth = radius;
    record.preview_points = curve_points;
    record.auto_smooth = true;
    record.prefab = false;
    if (Ue_bezier_saveload* list = ue_Bezier_Saveload.get()) list->Save(record);
}

// Adds a free knot at the pointer; the empty position goes unused because ues_pos is false.
void Ue_bezier_container::container_click() {
    set_up();
    create_new_point(false, false, false, {}, false, false, false, true);
}

// Like a click, but the new knot follows the pointer until release, when end_drag() saves the
// curve or removes the knot.
void Ue_bezier_container::container_drag() {
    set_up();
    create_new_point(true, false, false, {}, false, false, false, true);
}

void Ue_bezier_container::point_drag(const PointRef& point) {
    current_point = point;
    draging = true;
}

// Resumes with the knot last chosen by point_drag(); after end_drag() or set_points() there is
// none, and the call does nothing.
void Ue_bezier_container::start_drag() {
    if (current_point) draging = true;
}

void Ue_bezier_container::onPointerDown(PointerEventData&) { container_drag(); }

}  // namespace morvane
