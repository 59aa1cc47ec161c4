#include "platform/gfx/Camera.h"

#include "platform/base/Mathf.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/LiveList.h"
#include "platform/gfx/RenderTarget.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

LiveList<Camera>& registry() {
    static LiveList<Camera> list;
    return list;
}

}  // namespace

Camera::Camera(const Camera& other)
    : Cloneable<Camera>(other), orthographic(other.orthographic), fieldOfView(other.fieldOfView),
      orthographicSize(other.orthographicSize), nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane), cullingMask(other.cullingMask), clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor), skybox(other.skybox), targetTexture(other.targetTexture),
      rect(other.rect) {}

Camera::~Camera() { registry().remove(this); }

void Camera::onEnable() { registry().add(this); }
void Camera::onDisable() { registry().remove(this); }

std::span<Camera* const> Camera::live() { return registry().items(); }

Camera* Camera::main() {
    for (Camera* camera : live())
        if (camera->node().compareTag("MainCamera")) return camera;
    return nullptr;
}

int Camera::targetWidth() const {
    if (targetTexture) return targetTexture->width();
    const GlContext* context = GlContext::current();
    return context ? std::max(context->pixelWidth(), 1) : 1;
}

int Camera::targetHeight() const {
    if (targetTexture) return targetTexture->height();
    const GlContext* context = GlContext::current();
    return context ? std::max(context->pixelHeight(), 1) : 1;
}

Rect Camera::pixelRect() const {
    const float w = float(targetWidth()), h = float(targetHeight());
    const float x0 = Mathf::Clamp01(rect.xMin()), x1 = Mathf::Clamp01(rect.xMax());
    const float y0 = Mathf::Clamp01(rect.yMin()), y1 = Mathf::Clamp01(rect.yMax());
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::pixelWidth() const { return std::max(int(std::lround(pixelRect().width)), 1); }
int Camera::pixelHeight() const { return std::max(int(std::lround(pixelRect().height)), 1); }
float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The engine's +Z forward becomes GL's -Z forward.
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) *
           Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one).inverse();
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Matrix4x4 view = worldToCameraMatrix();
    const Vector4 clip = projectionMatrix() * (view * Vector4(world, 1.0f));
    // A point in the camera plane has w 0; keep its side of the plane.
    const float w = std::abs(clip.w) > 1e-20f ? clip.w : (clip.w < 0.0f ? -1e-20f : 1e-20f);
    const float depth = -view.MultiplyPoint3x4(world).z;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, depth};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    return {(screen.x - r.x) / std::max(r.width, 1e-6f), (screen.y - r.y) / std::max(r.height, 1e-6f), screen.z};
}

void Camera::viewportToPlanes(Vector2 viewport, Vector3& nearPoint, Vector3& farPoint) const {
    const Matrix4x4 inverse = (projectionMatrix() * worldToCameraMatrix()).inverse();
    const float x = viewport.x * 2.0f - 1.0f, y = viewport.y * 2.0f - 1.0f;
    nearPoint = inverse.MultiplyPoint(Vector3(x, y, -1.0f));
    farPoint = inverse.MultiplyPoint(Vector3(x, y, 1.0f));
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    Vector3 nearPoint, farPoint;
    viewportToPlanes(viewport.xy(), nearPoint, farPoint);
    const Vector3 origin = transform().position(), forward = transform().forward();
    const float nearDepth = Vector3::Dot(nearPoint - origin, forward);
    const float farDepth = Vector3::Dot(farPoint - origin, forward);
    const float t = (viewport.z - nearDepth) / (farDepth - nearDepth);
    return nearPoint + (farPoint - nearPoint) * t;
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Ray Camera::viewportPointToRay(Vector3 viewport) const {
    Vector3 nearPoint, farPoint;
    viewportToPlanes(viewport.xy(), nearPoint, farPoint);
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::screenPointToRay(Vector3 screen) const { return viewportPointToRay(screenToViewportPoint(screen)); }

}  // namespace morvane
