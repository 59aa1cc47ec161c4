/*
 * Turns a drag into a line with a snapped direction and lays a strip along it. beforeGesture reads
 * the snap angle, update_container computes end_pos from the raw finger position, and end_drawing
 * announces that stored end_pos, not the finger. Positions are screen pixels and are divided by
 * the canvas scale only for the strip's RectTransform.
 */
#include "sculpt/selection/Line_tool.h"

#include "platform/base/NumberFormat.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectTransform.h"
#include "platform/gfx/Material.h"
#include "platform/scene/Node.h"
#include "sculpt/Sculpter.h"
#include "sculpt/selection/SelectionShaders.h"
#include "ui/Ue_edittext.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

constexpr float kDegrees = 57.29578f;
constexpr float kShortestLine = 10.0f;

// Unsigned angle in degrees between v and screen up.
float angleFromUp(Vector2 v) {
    const float length = v.magnitude();
    if (length < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos gives no number; the clamp prevents
    // that.
    return std::acos(std::clamp(v.y / length, -1.0f, 1.0f)) * kDegrees;
}

}  // namespace

void Line_tool::awake() { instance = this; }

void Line_tool::start() {
    if (!mat_rect) mat_rect = std::make_shared<Material>(SelectionShaders::strip(), "line strip");
    if (Node* strip = container_image.get())
        if (auto* graphic = strip->getComponent<Graphic>()) graphic->setMaterial(mat_rect);
    hide();
}

void Line_tool::onDisable() {
    isON = false;
    SelectionWidget::onDisable();
}

void Line_tool::onDestroy() {
    if (instance == this) instance = nullptr;
}

void Line_tool::beforeGesture() {
    const Ue_edittext* field = edittext_angle.get();
    snap_angle = field ? NumberFormat::parseFloat(field->value).value_or(0.0f) : 0.0f;
    // An infinite or NaN snap would spread through snapped into end_pos.
    if (!std::isfinite(snap_angle)) snap_angle = 0.0f;
}

void Line_tool::start_drawing() {
    SelectionWidget::start_drawing();
    // A tap that never moves must not announce the previous line's end.
    end_pos = last_postion;
}

// Angles count counterclockwise from screen up, so rightward drags are negative. With snap 15 a
// drag of (10, 20) has length 22.36 and angle -26.57, which rounds to -30, and the end lies
// (11.18, 19.36) from the start.
Vector3 Line_tool::snapped(Vector3 start, Vector3 end, float snap) {
    const Vector2 d(end.x - start.x, end.y - start.y);
    const float length = d.magnitude();
    float theta = angleFromUp(d) * (d.x > 0.0f ? -1.0f : 1.0f);
    if (snap != 0.0f) theta = snap * std::nearbyint(theta / snap);
    const float rad = theta / kDegrees;
    return {start.x - length * std::sin(rad), start.y + length * std::cos(rad), start.z};
}

void Line_tool::update_container() {
    const Vector3 start = last_postion;
    end_pos = snapped(start, draw_position, snap_angle);
    left = start.x;
    top = start.y;
    right = end_pos.x;
    bottom = end_pos.y;
    center = (start + end_pos) * 0.5f;

    const bool inverted = Sculpter::dis && Sculpter::dis->isInvert;
    // The property runs opposite to the flag: 0 while the brush is inverted.
    if (mat_rect) mat_rect->setFloat("_IsInvert", inverted ? 0.0f : 1.0f);
    Node* strip = container_image.get();
    if (!strip) return;
    strip->setActive(true);
    if (auto* graphic = strip->getComponent<Graphic>())
        graphic->setColor(inverted ? Color(1.0f, 1.0f, 1.0f, 0.9f) : Color(0.0f, 0.0f, 0.0f, 0.9f));
    auto* rect = strip->getComponent<RectTransform>();
    if (!rect) return;
    const float s = canvasScale();
    rect->setSizeDelta(Vector2(100.0f / s, Vector3::Distance(start, end_pos) / s));
    // The strip grows up from its anchor; mirroring keeps its positive-x half on the left of the
    // line from start to end whichever way it was drawn.
    const bool rightwards = start.x <= end_pos.x;
    const Vector3 anchor = rightwards ? end_pos : start;
    // Both cases give a vector that never points right, so the unsigned angle is enough for the
    // rotation. A line from (0, 0) to (100, 0) gives (-100, 0) and 90 degrees.
    const Vector3 along = rightwards ? start - end_pos : end_pos - start;
    const float phi = angleFromUp(Vector2(along.x, along.y));
    const float scale = rightwards ? 1.0f : -1.0f;
    rect->setRotation(phi);
    rect->setScale(Vector2(scale, 1.0f));
    rect->setAnchoredPosition(Vector2(anchor.x / s, anchor.y / s));
    direction = Quaternion::Euler(0.0f, 0.0f, scale * phi);
}

void Line_tool::end_drawing(bool invoke) {
    // Snapping keeps the length, so this measures the drag itself. The steps below run for a
    // cancelled line too.
    if (invoke && Vector3::Distance(last_postion, end_pos) > kShortestLine && onSelection)
        onSelection->invoke(last_postion, end_pos, direction);
    drawing = false;
    if (Node* strip = container_image.get()) strip->setActive(false);
    if (hide_on_end) hide();
}

}  // namespace morvane
