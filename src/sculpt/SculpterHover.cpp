// Where the brush would touch the current object under a hovering pointer (the cursor's view of
// the engine; it sculpts nothing).

#include "core/Mode.h"
#include "platform/gfx/Camera.h"
#include "platform/scene/Node.h"
#include "sculpt/Raycasting.h"
#include "sculpt/SculptIndex.h"
#include "sculpt/Sculpter.h"
#include "sculpt/SculpterWidgets.h"

namespace morvane {

// Casts the pointer's ray against the engine's working arrays in the object's own frame, then
// carries the hit back to world space. The point and normal are written only when it returns true.
bool Sculpter::hoverHit(Vector2 screen, Vector3& point, Vector3& normal) {
    if (!sculpter_widgets::brushTool()) return false;
    if (Mode::CurrentMode == Mode::modes::transform || Mode::CurrentMode == Mode::modes::navigation) return false;
    ObjectsManager::Objects* obj = ObjectsManager::dis ? ObjectsManager::dis->currentObject : nullptr;
    const Node* node = obj ? obj->node.get() : nullptr;
    const Camera* cam = mainCam.get();
    // The arrays belong to object_ and mesh, so a current object or mesh that no longer matches
    // them gives no hit.
    if (!node || !node->activeInHierarchy() || !cam || obj != object_ || obj->mesh != mesh) return false;
    if (!arraysReady(false)) return false;
    const Vector3 P = node->transform().position();
    const Quaternion R = node->transform().rotation();
    const Quaternion Rinv = Quaternion::Inverse(R);
    const Ray ray = cam->screenPointToRay(Vector3(screen.x, screen.y, 0.0f));
    Raycasting::RayHit hit;
    // The origin loses the node's position before it is rotated back; the direction is only
    // rotated, since a translation does not affect it.
    if (!Raycasting::cast(*obj, Rinv * (ray.origin - P), Rinv * ray.direction, vertices, normals, triangles, cols, hit,
                          &run_.index->tree()))
        return false;
    point = R * hit.point + P;
    normal = R * hit.normal;
    return true;
}

}  // namespace morvane
