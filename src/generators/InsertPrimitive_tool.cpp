/*
 * Lets a press place a primitive in the scene and a drag size and turn it until the release.
 * update runs the gesture: press finds the spot and builds a preview through start_insert,
 * lateUpdate keeps that preview in step with the pointer, and the release goes to end_insert,
 * which keeps a copy as a scene object or drops it. A second touch goes to cancel instead. Editing
 * and inserting are set and cleared together, and object_preview_ holds the one preview.
 */
#include "generators/InsertPrimitive_tool.h"

#include "core/Inputs.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "core/RedrawRequest.h"
#include "core/SceneLayers.h"
#include "generators/PrimNode.h"
#include "generators/PrimsCube.h"
#include "generators/PrimsIcoSphere.h"
#include "generators/PrimsPlane.h"
#include "generators/PrimsTorus.h"
#include "platform/base/Log.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "sculpt/GestureGates.h"
#include "sculpt/Raycasting.h"
#include "sculpt/Sculpter.h"
#include "sculpt/SculpterWidgets.h"
#include "sculpt/sculptToolsSelection.h"
#include "ui/uiCanvas.h"
#include "viewport/Cam.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace morvane {
namespace {

constexpr float kKeepDistance = 10.0f;  // pixels a drag must exceed to keep the primitive
constexpr float kParallel = 1e-6f;

float pixelDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The signed angle in degrees from the screen's up to v, negated; 0 for no drag.
float turnAngle(Vector3 v) {
    const float length = std::hypot(v.x, v.y);
    if (length < 1e-15f) return 0.0f;
    const float cross = -v.x;  // up.x * v.y - up.y * v.x with up = (0, 1)
    // The clamp keeps a quotient rounded just past 1 from making acos return NaN.
    const float angle = std::acos(std::clamp(v.y / length, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
    // v = (1, 0) has cross -1 and an angle of 90, so the result is 90; v = (-1, 0) gives -90.
    return -(cross < 0.0f ? -angle : angle);
}

Node& buildPreview(int type, const Material& material) {
    const Color& white = Color::white;
    switch (type) {
        case 1: return Prims::IcoSphere::Create(Vector3::zero, 6, 1.0f, material, white);
        case 2: return Prims::Plane::Create(Vector3::zero, 8.0f, 8.0f, 10, 10, material, white);
        case 3: return Prims::Cube::Create(Vector3::zero, 4.0f, material, white);
        case 4: return Prims::Torus::Create(Vector3::zero, 3.0f, material, white);
        default: return Prims::IcoSphere::Create(Vector3::zero, 4, 1.0f, material, white);
    }
}

bool stylusOnly() { return Sculpter::dis && sculpter_widgets::isOn(Sculpter::dis->sculpt_with_stylus_only); }

}  // namespace

// The callbacks look up the static instance when they are called, so methods can be registered
// before a tool exists; without one they do nothing.
void InsertPrimitive_tool::registerMethods(MethodRegistry& methods) {
    methods.add<int>("InsertPrimitive_tool.setPrimitiveType", std::function<void(int)>([](int type) {
                         if (instance && type >= 0 && type <= 4) instance->primitive_type = type;
                     }));
    methods.add<bool>("InsertPrimitive_tool.setFaceCamera", std::function<void(bool)>([](bool on) {
                          if (instance) instance->faceCamera = on;
                      }));
    methods.add<bool>("InsertPrimitive_tool.setSetAsCurrent", std::function<void(bool)>([](bool on) {
                          if (instance) instance->ue_Toggle_set_as_current = on;
                      }));
}

bool InsertPrimitive_tool::openPanel(PanelLoader& loader) {
    const PanelLoadResult result = loader.load("insert_tool.json", nullptr);
    Node* bar = result.ok() ? result.root->findChild("InsertToolBar") : nullptr;
    if (!bar) {
        Log::error("the insert tool's settings could not be built:\n" + result.message());
        return false;
    }
    bar_ = NodeHandle(bar);
    return true;
}

void InsertPrimitive_tool::showBar(bool shown) {
    Node* bar = bar_.get();
    if (bar && bar->activeSelf() != shown) bar->setActive(shown);
}

void InsertPrimitive_tool::awake() {
    instance = this;
    Editing = inserting = false;
}

void InsertPrimitive_tool::onDestroy() {
    if (Node* p = object_preview_.get()) p->destroy();
    // The bar is a node inside the loaded panel, so the whole tree is destroyed from its root.
    if (Node* bar = bar_.get()) bar->root().destroy();
    Editing = inserting = false;
    if (instance == this) instance = nullptr;
}

bool InsertPrimitive_tool::toolIsCurrent() const {
    const sculptToolsSelection* palette = sculptToolsSelection::instance;
    const sculptToolsSelection::tool* t = palette ? palette->currentTool : nullptr;
    // In mode 1 the palette's insert tool does not count as current, so the bar hides and presses
    // are ignored.
    return t && t->tool_type == sculptToolsSelection::tool_type::insert_primitive && t->current_mode != 1;
}

void InsertPrimitive_tool::update() {
    const bool current = toolIsCurrent();
    showBar(current);
    if (!current) return;
    if (Inputs::up) {
        if (inserting) end_insert();
        Editing = inserting = false;
        return;
    }
    if (inserting) {
        if (Inputs::touchCount > 1) cancel();
        return;
    }
    // Reached only while nothing is being inserted, so a taken gesture blocks a new press but does
    // not interrupt a running drag.
    if (gestureTaken(stylusOnly())) {
        Editing = inserting = false;
        return;
    }
    if (Inputs::down && Inputs::touchCount == 1) press();
}

void InsertPrimitive_tool::lateUpdate() {
    if (inserting) update_object_preview();
}

void InsertPrimitive_tool::press() {
    Camera* camera = Cam::cam_;
    ObjectsManager* manager = ObjectsManager::dis;
    // start_insert dereferences the manager and its sculptMat without a test, so both are checked
    // here.
    if (!camera || !manager || !manager->sculptMat) return;
    screen_click_position = Inputs::positon;
    const Ray ray = camera->screenPointToRay(screen_click_position);
    object_hit = false;
    ObjectsManager::Objects* current = manager->currentObject;
    Node* node = current ? current->node.get() : nullptr;
    if (current && current->active && current->mesh && node && node->activeInHierarchy()) {
        const Vector3 p = node->transform().position();
        // The ray goes into the object's space with the inverse rotation, and the hit comes back
        // with r and p.
        const Quaternion r = node->transform().rotation(), back = Quaternion::Inverse(r);
        const Mesh& mesh = *current->mesh;
        Raycasting::RayHit hit;
        if (Raycasting::cast(*current, back * (ray.origin - p), back * ray.direction, mesh.vertices(), mesh.normals(),
                             mesh.indices(), mesh.colors(), hit)) {
            object_hit = true;
            hit_position = r * hit.point + p;
            hit_point_normal = r * hit.normal;
        }
    }
    if (!object_hit) {
        const Vector3 anchor = manager->axis ? manager->axis->transform().position() : Vector3::zero;
        const Vector3 eye = camera->node().transform().position();
        // On a miss the point lies under the pointer, as deep as the axis is far from the eye: an
        // eye at (0, 0, -10) and an axis at the origin give a depth of 10.
        hit_position = camera->screenToWorldPoint(
            Vector3(screen_click_position.x, screen_click_position.y, Vector3::Distance(eye, anchor)));
    }
    Editing = inserting = true;
    start_insert(hit_position);
    update_object_preview();
}

void InsertPrimitive_tool::start_insert(Vector3 position) {
    if (Node* old = object_preview_.get()) old->destroy();
    Node& made = buildPreview(primitive_type, *ObjectsManager::dis->sculptMat);
    made.setLayer(SceneLayers::kOtherObjects);  // drawn by the viewport, hit by no pick
    made.transform().setLocalScale(Vector3::one * start_scale);
    made.transform().setPosition(position);
    object_preview_ = NodeHandle(&made);
    RedrawRequest::render();
}

// Measures how many pixels two world units span at this position, from one unit left of it to one
// unit right. A result of 0 tells the caller that no usable size exists.
float InsertPrimitive_tool::get_scale_factor(Vector3 position, const Camera& camera) {
    const Transform& eye = camera.node().transform();
    // At or behind the eye the projection flips or divides by zero.
    if (Vector3::Dot(position - eye.position(), eye.forward()) <= 0.0f) return 0.0f;
    const Vector3 right = eye.right();
    const float f = pixelDistance(camera.worldToScreenPoint(position + right), camera.worldToScreenPoint(position - right));
    return std::isfinite(f) ? f : 0.0f;
}

Quaternion InsertPrimitive_tool::placement(Vector3 facing, Vector3 towardsCamera, Vector3 up, Vector3 right,
                                           float angle) {
    Vector3 n = facing.magnitude() > kParallel ? facing.normalized() : towardsCamera.normalized();
    if (n.magnitude() <= kParallel) n = Vector3::forward;
    Vector3 u = up;
    // LookRotation needs an up vector that is not parallel to n; when n points along up the cross
    // product is zero and right takes over.
    if (Vector3::Cross(n, u).magnitude() <= kParallel) u = right;
    // Last resort when neither given vector works: world up, unless n is nearly vertical. |n.y| =
    // 1 takes right.
    if (Vector3::Cross(n, u).magnitude() <= kParallel) u = std::abs(n.y) < 0.9f ? Vector3::up : Vector3::right;
    // The right-hand factor applies first: look along n, then spin about that same n, so the
    // drag's turn does not tilt the facing.
    return Quaternion::AngleAxis(angle, n) * Quaternion::LookRotation(n, u);
}

void InsertPrimitive_tool::update_object_preview() {
    Node* preview = object_preview_.get();
    Camera* camera = Cam::cam_;
    if (!preview || !camera) return;
    const float f = get_scale_factor(preview->transform().position(), *camera);
    if (f <= 0.0f) return;
    const float dist = pixelDistance(screen_click_position, Inputs::positon);
    // f pixels cover two units, so 2 / f is world units per pixel and a drag has a like effect on
    // screen near and far. With start_scale 1, a brush factor of 0.02, f = 200 and a drag of 100
    // pixels, the scale is 1 + 100 * 0.02 * 50 * 0.01 = 2.
    const float scale = start_scale * (1.0f + dist * uiCanvas::getScaleBrush() * 50.0f * (2.0f / f));
    preview->transform().setLocalScale(Vector3::one * scale);
    const Transform& eye = camera->node().transform();
    const Vector3 facing = object_hit && !faceCamera ? hit_point_normal : -eye.forward();
    preview->transform().setRotation(
        placement(facing, -eye.forward(), eye.up(), eye.right(), turnAngle(screen_click_position - Inputs::positon)));
    RedrawRequest::render();
}

void InsertPrimitive_tool::end_insert() {
    Node* preview = object_preview_.get();
    if (!preview) return;
    ObjectsManager* manager = ObjectsManager::dis;
    const MeshRenderer* renderer = preview->getComponent<MeshRenderer>();
    // A mere tap leaves nothing behind: a drag of exactly 10 pixels drops the primitive, one of
    // 10.5 keeps it.
    if (manager && renderer && renderer->mesh() && renderer->material() &&
        pixelDistance(screen_click_position, Inputs::positon) > kKeepDistance) {
        // The kept object draws its own copy of the preview's mesh.
        const Mesh& shown = *renderer->mesh();
        const PrimNode kept = createPrimNode(preview->name(), preview->transform().position(), *renderer->material(),
                                             std::nullopt);
        kept.mesh.setVertices(shown.vertices());
        kept.mesh.setNormals(shown.normals());
        kept.mesh.setUv(shown.uv());
        kept.mesh.setTriangles(shown.indices());
        kept.mesh.recalculateBounds();
        // The position was given at creation; rotation and scale are carried over here, so the
        // kept object matches the preview.
        kept.node.transform().setRotation(preview->transform().rotation());
        kept.node.transform().setLocalScale(preview->transform().localScale());
        ObjectsManager::Objects* record =
            manager->CreateNewObject(-1, &kept.node, false, nullptr, ObjectsManager::Object_type::topology,
                                     std::nullopt, ue_Toggle_set_as_current);
        if (!record) {
            // Without a record the manager does not list the node, so it is removed and not left
            // in the scene.
            kept.node.destroy();
            Log::error("the inserted primitive could not be kept");
        } else if (ue_Toggle_set_as_current) {
            manager->highligh_object(*record);
        }
    }
    preview->destroy();
    object_preview_ = NodeHandle();
    RedrawRequest::render();
}

// Clearing inserting also means that the later release does not reach end_insert, so nothing is
// kept.
void InsertPrimitive_tool::cancel() {
    if (Node* preview = object_preview_.get()) preview->destroy();
    object_preview_ = NodeHandle();
    Editing = inserting = false;
    RedrawRequest::render();
}

}  // namespace morvane
