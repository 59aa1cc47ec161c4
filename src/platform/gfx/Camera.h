#pragma once
// A camera at its node, looking along the node's +Z. It renders on request (render()) into its
// target texture or, without one, into the context's screen: it clears as its clear flags say,
// draws the live mesh renderers, line renderers and queued immediate meshes whose layer is in
// its culling mask (opaque queues front to back, queues above 2500 back to front, lower queues
// first), then calls its post-render listeners with the target still bound.
//
// Screen points are pixels of the target from its bottom-left corner, with the view depth
// (distance along the camera's forward axis, world units) as z. Viewport points run 0..1 over
// the camera's rect.

#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Ray.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Cloneable.h"

#include <cstdint>
#include <memory>
#include <span>

namespace morvane {

class Material;
class RenderTarget;

enum class CameraClearFlags {
    Color,    // colour (alpha included) and depth
    Depth,    // depth only
    Nothing,  // keeps what the target holds
    Sky,      // the skybox material, or the background colour without one, and depth
};

class Camera : public Cloneable<Camera> {
public:
    Camera() = default;
    // Copies the settings, not the listeners.
    Camera(const Camera& other);
    ~Camera() override;

    bool orthographic = false;
    float fieldOfView = 60.0f;       // vertical, degrees
    float orthographicSize = 5.0f;   // half the visible height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n shows layer n
    CameraClearFlags clearFlags = CameraClearFlags::Color;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    std::shared_ptr<Material> skybox;            // drawn by Sky clears
    std::shared_ptr<RenderTarget> targetTexture;  // null: the screen
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};            // the part of the target drawn into, 0..1

    // Size of the target in pixels (the context's screen without a target texture, 1 x 1
    // without a context) and the camera's part of it.
    int targetWidth() const;
    int targetHeight() const;
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // Built from the settings.
    Matrix4x4 projectionMatrix() const;
    // World to view space, where the camera looks down -Z (GL convention).
    Matrix4x4 worldToCameraMatrix() const;

    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 worldToViewportPoint(Vector3 world) const;
    // (x, y) in pixels or viewport units, z the view depth of the wanted point.
    Vector3 screenToWorldPoint(Vector3 screen) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Vector3 screenToViewportPoint(Vector3 screen) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;
    // Ray from the near plane through the point (z ignored), along the view.
    Ray screenPointToRay(Vector3 screen) const;
    Ray screenPointToRay(Vector2 screen) const { return screenPointToRay(Vector3(screen, 0.0f)); }
    Ray viewportPointToRay(Vector3 viewport) const;

    // Renders once now (main thread, with a current context).
    void render();
    // The last render left out a mesh whose GPU copy is still filling; another render shows
    // more of the scene.
    bool meshesPending() const { return meshesPending_; }

    // Listeners run after the scene is drawn, with the target bound and the camera's matrices
    // in force for Graphics::drawMeshNow.
    Event<Camera&>& postRender() { return postRender_; }

    // Active and enabled cameras; the first one whose node is tagged "MainCamera", or null.
    static std::span<Camera* const> live();
    static Camera* main();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Viewport point (x, y in 0..1) to the world points on the near and far planes.
    void viewportToPlanes(Vector2 viewport, Vector3& nearPoint, Vector3& farPoint) const;

    Event<Camera&> postRender_;
    bool meshesPending_ = false;
};

}  // namespace morvane
