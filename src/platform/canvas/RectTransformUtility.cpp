/*
 * Converts between screen points and a rectangle's local or world space. The drawing canvas's
 * event camera decides the route: with one, points are projected through it; without one, world x
 * and y are taken as pixels.
 */
#include "platform/canvas/RectTransformUtility.h"

#include "platform/base/Plane.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "platform/gfx/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"

namespace morvane {

namespace {

// Returns null both when no canvas draws the rectangle and when its canvas has no event camera.
const Camera* cameraFor(const RectTransform& rect) {
    const Canvas* canvas = Canvas::drawingCanvasOf(rect.node());
    return canvas ? canvas->eventCamera() : nullptr;
}

}  // namespace

std::optional<Vector2> RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen) {
    // Brings the placement up to date before the Transform is used for the plane and the inverse
    // transform.
    const_cast<RectTransform&>(rect).refreshFromRoot();
    const Transform& t = rect.transform();
    Vector3 world;
    if (const Camera* camera = cameraFor(rect)) {
        const Ray ray = camera->screenPointToRay(screen);
        const std::optional<float> along = Plane(t.forward(), t.position()).Raycast(ray);
        if (!along) return std::nullopt;
        world = ray.GetPoint(*along);
    } else {
        // Takes the rectangle's own depth, as a screen point has none.
        world = {screen.x, screen.y, t.position().z};
    }
    const Vector3 local = t.InverseTransformPoint(world);
    return Vector2(local.x, local.y);
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
    const std::optional<Vector2> local = screenPointToLocalPointInRectangle(rect, screen);
    // A missed plane counts as outside. The point and rect() share the same local space, so
    // rotation and scale are already accounted for.
    return local && rect.rect().Contains(*local);
}

Vector2 RectTransformUtility::worldToScreenPoint(const RectTransform& rect, const Vector3& world) {
    if (const Camera* camera = cameraFor(rect)) {
        const Vector3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

}  // namespace morvane
