/*
 * Finds the graphics under a screen point and returns them front first. For each drawing canvas,
 * raycastAll() turns the point into a world position on each candidate graphic's plane, then tests
 * it in canvas space against the clip rectangle and in the graphic's own space against its rect
 * and raycastHit(). Survivors are gathered with their ray distance from all canvases and sorted
 * together at the end.
 */
#include "platform/canvas/UiRaycaster.h"

#include "platform/base/Plane.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGraphics.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectTransform.h"
#include "platform/gfx/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <optional>

namespace morvane {

namespace {

// Carries the ray distance beside the result because the sort needs it and the caller gets only
// the result.
struct Hit {
    RaycastResult result;
    float distance = 0.0f;
};

// Where the screen point meets the graphic's plane, in world space; nothing when the ray misses.
std::optional<Vector3> worldPointOn(const Graphic& graphic, Vector2 screen, const Camera* camera, float& distance) {
    const Transform& t = graphic.transform();
    // Without a camera, screen pixels serve directly as world x and y. The distance is 0 for all
    // such graphics, so depth decides between them at equal sorting order.
    if (!camera) {
        distance = 0.0f;
        return Vector3(screen.x, screen.y, t.position().z);
    }
    const Ray ray = camera->screenPointToRay(screen);
    const Plane plane(t.forward(), t.position());
    const std::optional<float> along = plane.Raycast(ray);
    if (!along) return std::nullopt;
    distance = *along;
    return ray.GetPoint(*along);
}

}  // namespace

std::vector<RaycastResult> UiRaycaster::raycastAll(Vector2 screenPosition) {
    std::vector<Hit> hits;
    for (Canvas* canvas : Canvas::drawingCanvases()) {
        const Camera* camera = canvas->eventCamera();
        // Only an overlay canvas can be tested without a camera; the other modes need one to form
        // a ray.
        if (canvas->renderMode() != RenderMode::ScreenSpaceOverlay && !camera) continue;
        // This comes before the canvas matrix, clip rectangles and rects are read, so the tests
        // work on refreshed transforms.
        canvas->rectTransform().refreshSubtree();
        const Matrix4x4 toCanvas = canvas->worldToCanvas();
        for (const CanvasEntry& entry : collectCanvasGraphics(*canvas)) {
            Graphic& graphic = *entry.graphic;
            if (!graphic.raycastTarget() || !entry.blocksRaycasts) continue;
            float distance = 0.0f;
            const std::optional<Vector3> world = worldPointOn(graphic, screenPosition, camera, distance);
            if (!world) continue;
            if (entry.clipped) {
                // The clip rectangle is in canvas space, while the rect test below uses the
                // graphic's local space, hence two conversions of one point.
                const Vector3 inCanvas = toCanvas.MultiplyPoint3x4(*world);
                if (!entry.clip.Contains({inCanvas.x, inCanvas.y})) continue;
            }
            const Vector3 local = graphic.transform().InverseTransformPoint(*world);
            const Vector2 local2{local.x, local.y};
            if (!graphic.rectTransform().rect().Contains(local2) || !graphic.raycastHit(local2)) continue;
            RaycastResult r;
            r.node = NodeHandle(&graphic.node());
            r.graphic = &graphic;
            r.sortingOrder = canvas->sortingOrder();
            r.depth = entry.depth;
            r.screenPosition = screenPosition;
            r.worldPosition = *world;
            hits.push_back({r, distance});
        }
    }
    // Sorting order outranks distance: order 1 at distance 9 comes before order 0 at distance 2.
    // The sort is stable, so full ties keep the order in which canvases and graphics were visited.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.result);
    return out;
}

}  // namespace morvane
