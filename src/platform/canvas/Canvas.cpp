/*
 * Fits canvases to the screen, decides which of them draw and finds the camera each is seen
 * through. Canvases join a shared list when enabled and leave it when disabled, and
 * drawingCanvases filters and sorts that list. Questions about nesting are answered by climbing
 * the node's parents on each call, with nothing cached, so enabling or reparenting a canvas shows
 * in the next answer. fitToScreen has to run again after the screen, scale factor or camera
 * changes.
 */
#include "platform/canvas/Canvas.h"

#include "platform/base/Mathf.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiScreen.h"
#include "platform/gfx/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace morvane {

namespace {

// Enabled canvases in the order they were enabled.
std::vector<Canvas*>& enabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Starts at the parent, so a canvas does not find itself; disabled canvases are passed over.
Canvas* enabledCanvasAbove(const Node& node) {
    for (const Node* n = node.parent(); n; n = n->parent())
        for (Canvas* c : n->getComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace

// Zero, negative and NaN factors become 1, because fitToScreen divides by this value.
void Canvas::setScaleFactor(float factor) { scaleFactor_ = factor > 0.0f ? factor : 1.0f; }

bool Canvas::isRootCanvas() const { return enabledCanvasAbove(node()) == nullptr; }

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* above = enabledCanvasAbove(root->node())) root = above;
    return *root;
}

bool Canvas::drawsOwnList() const { return overrideSorting_ || isRootCanvas(); }

Canvas* Canvas::drawingCanvasOf(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        for (Canvas* c : n->getComponents<Canvas>())
            if (c->isActiveAndEnabled() && c->drawsOwnList()) return c;
    return nullptr;
}

void Canvas::setWorldCamera(Camera* camera) { worldCamera_ = Handle<Camera>(camera); }

Camera* Canvas::worldCamera() const { return worldCamera_ ? worldCamera_.get() : Camera::main(); }

// The mode tested is this canvas's own, but the camera comes from the root canvas.
Camera* Canvas::eventCamera() const {
    if (renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    return const_cast<Canvas*>(this)->rootCanvas().worldCamera();
}

void Canvas::fitToScreen() {
    if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    // When no camera is found, a camera-space canvas is laid out like an overlay.
    Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    RectTransform& rt = rectTransform();
    const Vector2 screen = camera ? Vector2(float(camera->pixelWidth()), float(camera->pixelHeight())) : UiScreen::size();
    // Runs every frame: each change below walks the whole tree under the canvas, so only what
    // differs is set.
    if (rt.anchorMin() != Vector2::zero || rt.anchorMax() != Vector2::zero) rt.setAnchors(Vector2::zero, Vector2::zero);
    if (rt.pivot() != Vector2(0.5f, 0.5f)) rt.setPivot({0.5f, 0.5f});
    // At 1920 x 1080 with scale factor 2, the size is 960 x 540 units, scaled by 2 and positioned
    // at (960, 540).
    if (rt.sizeDelta() != screen / scaleFactor_) rt.setSizeDelta(screen / scaleFactor_);
    if (!camera) {
        if (rt.anchoredPosition() != screen * 0.5f) rt.setAnchoredPosition(screen * 0.5f);
        if (rt.scale() != Vector2(scaleFactor_, scaleFactor_)) rt.setScale({scaleFactor_, scaleFactor_});
        if (transform().localRotation() != Quaternion::identity) transform().setLocalRotation(Quaternion::identity);
        return;
    }
    // Fill the camera's view at planeDistance: one pixel covers the view height there / pixels.
    const float viewHeight = camera->orthographic
                                 ? 2.0f * camera->orthographicSize
                                 : 2.0f * planeDistance_ * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    // An orthographic size of 5 gives a view height of 10; over 1000 pixels at scale factor 1,
    // that is 0.01 world units per canvas unit. The max prevents division by a zero height.
    const float unit = scaleFactor_ * viewHeight / std::max(screen.y, 1.0f);
    const Transform& view = camera->transform();
    transform().setPositionAndRotation(view.position() + view.forward() * planeDistance_, view.rotation());
    transform().setLocalScale({unit, unit, unit});
    rt.refresh();
}

Matrix4x4 Canvas::worldToCanvas() const { return transform().worldToLocalMatrix(); }

RectTransform& Canvas::rectTransform() const {
    auto* rt = node().getComponent<RectTransform>();
    assert(rt && "a canvas needs a RectTransform on its node");
    return *rt;
}

std::vector<Canvas*> Canvas::drawingCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : enabledCanvases())
        if (c->drawsOwnList()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
    return out;
}

void Canvas::awake() {
    // Provides the RectTransform that rectTransform() asserts is there.
    if (!node().getComponent<RectTransform>()) node().addComponent<RectTransform>();
}

void Canvas::onEnable() { enabledCanvases().push_back(this); }

void Canvas::onDisable() { std::erase(enabledCanvases(), this); }

}  // namespace morvane
