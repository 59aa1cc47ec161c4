#pragma once
// The root of a UI tree. A screen-overlay canvas covers the screen: its rectangle is the screen
// in canvas units (pixels / scaleFactor) and its node maps canvas units to pixels, so world
// positions under it are screen pixels from the bottom-left. Canvases draw by sortingOrder
// (higher on top); a nested canvas with overrideSorting draws as a canvas of its own, any other
// nested canvas is part of its parent's drawing.
//
// A camera-space canvas is the same rectangle placed planeDistance in front of its camera and
// scaled to fill its view; a world-space canvas keeps the placement and size its node is given.
// Both are seen through their camera (worldCamera, or the main camera when none is set).
//
// Put a screen canvas on a scene root (or under parents without placement): its node's local
// placement is set from the screen every frame.

#include "platform/base/Matrix4x4.h"
#include "platform/base/Vector2.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace morvane {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Cloneable<Canvas> {
public:
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode) { renderMode_ = mode; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }

    /// The camera a camera-space or world-space canvas is seen through (null: the main camera).
    Camera* worldCamera() const;
    void setWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float distance) { planeDistance_ = distance; }
    /// The camera rays are cast through: none for an overlay canvas.
    Camera* eventCamera() const;

    /// Pixels per canvas unit of a screen canvas (its scaler sets it).
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float factor);

    /// No enabled canvas above this one.
    bool isRootCanvas() const;
    /// The topmost enabled canvas of this tree (this one for a root).
    Canvas& rootCanvas();
    /// Draws a list of its own: a root, or a nested canvas with overrideSorting.
    bool drawsOwnList() const;

    /// The canvas that draws the node: the nearest enabled canvas at or above it that draws its
    /// own list; nullptr when the node is under none.
    static Canvas* drawingCanvasOf(const Node& node);

    /// Places a root screen canvas (overlay or camera space) over the screen: size, placement
    /// and scale; a world-space canvas is left as it is.
    void fitToScreen();
    /// World space to this canvas's local space (canvas units).
    Matrix4x4 worldToCanvas() const;

    RectTransform& rectTransform() const;

    /// Enabled canvases that draw their own list, lowest sorting order first (stable by the
    /// order in which they were enabled).
    static std::vector<Canvas*> drawingCanvases();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    Handle<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
};

}  // namespace morvane
