/*
 * Follows the current object each late update: with none the line is switched off, otherwise the
 * corners of the object's world box are projected through the rig's camera and handed to the line
 * as points. The points stored in the line double as the record of what was last drawn, which is
 * how an unchanged box is recognised.
 */
#include "viewport/widgets/BoundBox.h"

#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "platform/canvas/Canvas.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/UpdateOrder.h"
#include "ui/UIline.h"
#include "viewport/Cam.h"

#include <array>
#include <vector>

namespace morvane {
namespace {

// The path through the box's corners that covers every edge in one line.
constexpr std::array<std::array<int, 3>, 17> kPath{{{1, -1, 1},  {1, 1, 1},   {-1, 1, 1},  {-1, 1, -1}, {1, 1, -1},
                                                    {1, 1, 1},   {1, -1, 1},  {-1, -1, 1}, {-1, 1, 1},  {-1, -1, 1},
                                                    {-1, -1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}, {1, 1, -1},
                                                    {1, -1, -1}, {1, -1, 1}}};

}  // namespace

// One step ahead of the renderers in the late pass, so new points are there before drawing.
int BoundBox::lateUpdateOrder() const { return UpdateOrder::Renderer - 1; }

void BoundBox::awake() {
    // A line assigned beforehand is kept.
    if (!lr0) lr0 = node().getComponent<UIline>();
}

void BoundBox::setBoundTo(Node& target) {
    UIline* line = lr0.get();
    const MeshRenderer* renderer = target.getComponent<MeshRenderer>();
    const Camera* camera = Cam::cam_;
    if (!line || !renderer || !camera) return;
    const Bounds box = renderer->worldBounds();
    Canvas* canvas = line->node().getComponentInParent<Canvas>();
    const float factor = canvas ? canvas->rootCanvas().scaleFactor() : 1.0f;
    // A missing canvas or a factor of zero counts as 1, which keeps the division below defined.
    // With a factor of 2, screen x 800 becomes point x 400.
    const float scale = factor > 0.0f ? factor : 1.0f;
    std::vector<Vector2> points;
    points.reserve(kPath.size());
    for (const auto& s : kPath) {
        // Each path entry is a triple of signs: with centre (0, 1, 0) and extents (1, 2, 3), the
        // entry {1, -1, 1} gives the corner (1, -1, 3).
        const Vector3 corner = box.center + Vector3(float(s[0]) * box.extents.x, float(s[1]) * box.extents.y,
                                                    float(s[2]) * box.extents.z);
        const Vector3 screen = camera->worldToScreenPoint(corner);
        points.emplace_back(screen.x / scale, screen.y / scale);
    }
    if (points == line->Points) return;
    line->Points = std::move(points);
    line->setVerticesDirty();
}

void BoundBox::lateUpdate() {
    UIline* line = lr0.get();
    if (!line) return;
    const ObjectsManager* manager = ObjectsManager::dis;
    // The manager, the current object and its node may each be absent; any of these ends in null
    // and hides the line.
    Node* current = manager && manager->currentObject ? manager->currentObject->node.get() : nullptr;
    line->setEnabled(current != nullptr);
    if (current) setBoundTo(*current);
}

}  // namespace morvane
