/*
 * Collects a freehand outline and hands it to the selection listeners when the stroke ends. Each
 * new point is stored twice, in points for drawing and for the listeners and in poly as doubles,
 * and the two must be filled and cleared together. Every addition recomputes the bounding box,
 * places the container image over it and redraws the closed line.
 */
#include "sculpt/selection/LassoTool.h"

#include "platform/canvas/RectTransform.h"
#include "platform/scene/Node.h"
#include "sculpt/Sculpter.h"
#include "ui/UILineRenderer.h"

#include <algorithm>

namespace morvane {

LassoTool::LassoTool() {
    spacing = 10.0f;
    smooth_drawing_value = 0.2f;
}

void LassoTool::awake() { instance = this; }

void LassoTool::start() {
    // With no points yet, this hides the image and resets the line.
    update_container();
    hide();
}

void LassoTool::onDestroy() {
    if (instance == this) instance = nullptr;
}

void LassoTool::start_drawing() {
    SelectionWidget::start_drawing();
    points.clear();
    poly.clear();
}

void LassoTool::clear_points() {
    points.clear();
    poly.clear();
    update_texture();
}

void LassoTool::draw_new_point() {
    points.push_back({draw_position});
    poly.push_back({double(draw_position.x), double(draw_position.y)});
    update_container();
}

void LassoTool::update_container() {
    Node* image = container_image.get();
    if (points.empty()) {
        if (image) image->setActive(false);
        update_texture();
        return;
    }
    // Seeded from the first point, since starting at zero would stretch the box to the origin.
    left = right = points[0].position.x;
    bottom = top = points[0].position.y;
    for (const point& p : points) {
        left = std::min(left, p.position.x);
        right = std::max(right, p.position.x);
        bottom = std::min(bottom, p.position.y);
        top = std::max(top, p.position.y);
    }
    center = Vector3((left + right) * 0.5f, (bottom + top) * 0.5f, 0.0f);
    if (image) {
        image->setActive(true);
        if (auto* rect = image->getComponent<RectTransform>()) {
            const float s = canvasScale();
            // Drawing coordinates are divided by the canvas scale. Points (10, 20) and (110, 80)
            // at scale 2 give position (30, 25) and size (50, 30).
            rect->setAnchoredPosition(Vector2(center.x / s, center.y / s));
            rect->setSizeDelta(Vector2((right - left) / s, (top - bottom) / s));
        }
    }
    update_texture();
}

void LassoTool::update_texture() {
    UILineRenderer* line = lineRenderer_line.get();
    if (!line) return;
    const bool inverted = Sculpter::dis && Sculpter::dis->isInvert;
    line->setColor(inverted ? Color(1.0f, 1.0f, 1.0f, 1.0f) : Color(0.0f, 0.0f, 0.0f, 1.0f));
    line->Points_.clear();
    const float s = canvasScale();
    for (const point& p : points) line->Points_.emplace_back(p.position.x / s, p.position.y / s);
    if (points.empty()) line->Points_.emplace_back(0.0f, 0.0f);
    else line->Points_.push_back(line->Points_.front());
    line->SetAllDirty();
}

void LassoTool::end_drawing(bool invoke) {
    drawing = false;
    if (auto_close)
        if (Node* image = container_image.get()) image->setActive(false);
    // Two points enclose no area, so at least three are needed. The listeners must run before
    // clear_points empties the list they receive.
    if (invoke && points.size() > 2 && onSelection) onSelection->invoke(points);
    if (auto_close) hide();
    clear_points();
}

}  // namespace morvane
