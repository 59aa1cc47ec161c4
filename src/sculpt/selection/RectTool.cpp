/*
 * Shows the dragged box or ellipse and announces its two corners at the end. The material receives
 * the size in pixels, while the RectTransform receives it divided by the canvas scale. set_mode
 * changes only the drawing; the event carries no shape kind, so the listener must know which one
 * it asked for.
 */
#include "sculpt/selection/RectTool.h"

#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectTransform.h"
#include "platform/gfx/Material.h"
#include "platform/scene/Node.h"
#include "sculpt/Sculpter.h"
#include "sculpt/selection/SelectionShaders.h"

#include <cmath>

namespace morvane {
namespace {

constexpr float kSmallestDrag = 10.0f;

}  // namespace

void RectTool::awake() {
    instance = this;
    // set_mode does nothing without a material, so it is made here, ahead of start.
    makeMaterial();
}

void RectTool::start() { hide(); }

void RectTool::onDisable() {
    isON = false;
    SelectionWidget::onDisable();
}

void RectTool::onDestroy() {
    // Another widget may have taken over instance since; its registration must stay.
    if (instance == this) instance = nullptr;
}

void RectTool::makeMaterial() {
    if (!mat_rect) mat_rect = std::make_shared<Material>(SelectionShaders::shape(), "selection shape");
    if (Node* image = container_image.get())
        if (auto* graphic = image->getComponent<Graphic>()) graphic->setMaterial(mat_rect);
}

void RectTool::set_mode(bool circle) {
    if (mat_rect) mat_rect->setInt("_IsCircle", circle ? 1 : 0);
}

void RectTool::update_container() {
    center = (last_postion + draw_position) * 0.5f;
    // The sides are not sorted: a drag from x 300 to x 100 leaves left at 300 and right at 100,
    // with width 200.
    left = last_postion.x;
    top = last_postion.y;
    right = draw_position.x;
    bottom = draw_position.y;
    Node* image = container_image.get();
    if (image) image->setActive(true);
    const float width = std::abs(last_postion.x - draw_position.x);
    const float height = std::abs(last_postion.y - draw_position.y);
    const Color colour = Sculpter::dis && Sculpter::dis->isInvert ? Color(1.0f, 1.0f, 1.0f, 1.0f) : Color(0.0f, 0.0f, 0.0f, 1.0f);
    if (mat_rect) {
        mat_rect->setFloat("_Width", width);
        mat_rect->setFloat("_Height", height);
        mat_rect->setColor("_Color", colour);
    }
    if (!image) return;
    if (auto* graphic = image->getComponent<Graphic>()) graphic->setColor(colour);
    if (auto* rect = image->getComponent<RectTransform>()) {
        const float s = canvasScale();
        rect->setAnchoredPosition(Vector2(center.x / s, center.y / s));
        rect->setSizeDelta(Vector2(width / s, height / s));
    }
}

void RectTool::end_drawing(bool invoke) {
    // The diagonal is measured, so a drag 12 wide and 0 high still counts.
    if (invoke && Vector3::Distance(last_postion, draw_position) > kSmallestDrag && onSelection)
        onSelection->invoke(last_postion, draw_position);
    drawing = false;
    if (Node* image = container_image.get()) image->setActive(false);
    if (hide_on_end) hide();
}

}  // namespace morvane
