/*
 * Registers the rig in the statics dis and cam_ at start, then turns panel calls into changes of
 * the pivot, the camera, materials and shader globals, mostly followed by a redraw request.
 * Projection and zoom are not set here but passed to Navigation, and are dropped while it does not
 * exist. The pivot is looked up from the node's parent at each use, so a camera without a parent
 * is its own pivot.
 */
#include "viewport/Cam.h"

#include "core/Mode.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "core/SculptingServices.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/ShaderGlobals.h"
#include "platform/scene/Node.h"
#include "viewport/Navigation.h"
#include "viewport/Render.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

// Solo view hides by layer: these two bits leave the camera's culling mask and come back
// afterwards.
constexpr std::uint32_t kSoloHiddenLayers =
    (1u << Cam::kOtherObjectsLayer) | (1u << Cam::kOtherWireframesLayer);

}  // namespace

Cam::Cam() = default;

Cam::~Cam() {
    // Another rig may have registered since, so only the registered one clears the statics.
    // onDestroy follows the same rule.
    if (dis == this) {
        dis = nullptr;
        cam_ = nullptr;
    }
}

void Cam::start() {
    dis = this;
    cam = node().getComponent<Camera>();
    cam_ = cam.get();
    rendering = false;
    lockRotationOn = !lockRotationOn;
    updateTransformInput();
}

void Cam::onDestroy() {
    if (dis != this) return;
    dis = nullptr;
    cam_ = nullptr;
}

Transform& Cam::pivot() const {
    Node* parent = node().parent();
    return parent ? parent->transform() : node().transform();
}

void Cam::setCamMode(int mode) {
    // A mode other than 0 or 1 selects neither item, which setCamModeGroupe reads as perspective.
    const bool items[] = {mode == 0, mode == 1};
    setCamModeGroupe(items);
}

void Cam::setCamModeGroupe(std::span<const bool> items) {
    const bool orthographic = items.size() > 1 && items[1];
    if (Navigation* navigation = Navigation::dis) navigation->setProjection(orthographic ? 1 : 0);
}

bool Cam::setFieldOfView(float value) {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(value > 0.0f && value < 180.0f)) {
        Log::warning("Cam: field of view refused (must lie between 0 and 180 degrees)");
        return false;
    }
    if (cam) cam->fieldOfView = value;
    Render::render();
    return true;
}

bool Cam::setViewRotaion(int index) {
    if (index < 0) {
        Log::warning("Cam: negative view preset refused");
        return false;
    }
    Transform& p = pivot();
    if (std::size_t(index) < rotations.size()) p.setRotation(Quaternion::Euler(rotations[std::size_t(index)]));
    else p.setRotation(Quaternion::Inverse(p.rotation()));
    Render::render();
    return true;
}

void Cam::updatePos(float x, float y, float z) {
    pivot().setPosition({x, y, z});
    Render::render();
}

void Cam::updateRotation(float x, float y, float z) {
    Transform& p = pivot();
    // Starting from identity makes the angles absolute; without it, repeated calls would add up.
    p.setRotation(Quaternion::identity);
    p.Rotate(Vector3(x, y, z), Space::Self);
    Render::render();
}

void Cam::setZoom(float z) {
    if (Navigation* navigation = Navigation::dis) navigation->setZoom(z);
}

void Cam::centerToCurrent() {
    const ObjectsManager* manager = ObjectsManager::dis;
    const Node* current = manager ? manager->currentObject_node.get() : nullptr;
    if (!current) return;
    pivot().setPosition(current->transform().position());
    Render::render();
}

void Cam::frameCurrent() {
    const ObjectsManager* manager = ObjectsManager::dis;
    const Node* current = manager ? manager->currentObject_node.get() : nullptr;
    const ObjectsManager::Objects* record = manager ? manager->currentObject : nullptr;
    if (!current || !record || !record->mesh) return centerToCurrent();
    const Transform& place = current->transform();
    const Bounds& bounds = record->mesh->bounds();
    pivot().setPosition(place.TransformPoint(bounds.center));
    const Vector3 scale = place.lossyScale();
    // The largest scaled half-extent along the object's own axes. The absolute values keep a
    // mirrored, negative scale from hiding an axis.
    const float radius = std::max({std::fabs(bounds.extents.x * scale.x), std::fabs(bounds.extents.y * scale.y),
                                   std::fabs(bounds.extents.z * scale.z)});
    Navigation* navigation = Navigation::dis;
    if (!navigation || !cam || !(radius > 0.0f)) {
        Render::render();
        return;
    }
    // The shorter side: the height in landscape, the width in portrait.
    const float narrow = std::min(1.0f, cam->aspect());
    if (cam->orthographic) {
        // The zoom is negative because the camera sits behind the pivot. Radius 1 in a portrait
        // view of aspect 0.5 gives -4 times ortho_scale.
        navigation->setZoom(-radius / (kFramedShare * narrow) * navigation->ortho_scale);
    } else {
        // Half the view's shorter side at distance 1. With a 60 degree field in landscape it is
        // about 0.577, so radius 1 gives a zoom of about -3.46; there the half-height is 2, and
        // the bounds fill half of it.
        const float halfView = std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad) * narrow;
        navigation->setZoom(-radius / (kFramedShare * halfView));
    }
}

void Cam::lateUpdate() {
    if (!framePending_) return;
    // Cleared first, so several frameSoon() calls before this pass lead to one framing.
    framePending_ = false;
    frameCurrent();
}

void Cam::resetPosition() {
    Transform& p = pivot();
    // Measured before the pivot moves, because the camera is its child and moves along. A camera 5
    // units away ends at local (0, 0, -5), losing any sideways offset. Without a parent, pivot and
    // camera are the same node, and the step below is skipped.
    const float distance = Vector3::Distance(node().transform().position(), p.position());
    p.setPosition(Vector3::zero);
    if (&p != &node().transform()) node().transform().setLocalPosition({0.0f, 0.0f, -distance});
    Render::render();
}

void Cam::updateTransformInput() {}

void Cam::showGrid(bool on) {
    if (Node* node = grid.get()) node->setActive(on);
    Render::render();
}

void Cam::update_background_color(Color color) {
    if (cam) cam->backgroundColor = color;
    Render::render();
}

void Cam::ShowObjectBounds(bool ison) {
    if (Node* node = boxBoundsObj.get()) node->setActive(ison);
}

void Cam::toggle_solo(bool on) {
    solo_is_on = on;
    if (cam) {
        if (on) cam->cullingMask &= ~kSoloHiddenLayers;
        else cam->cullingMask |= kSoloHiddenLayers;
    }
    Render::render();
}

void Cam::toggle_hide_mask(bool on) {
    hide_mask = on;
    // The static flag and the shader global are set together, so code that reads the flag agrees
    // with what is drawn.
    shaderGlobals().setInt("_hideMask", on ? 1 : 0);
    Render::render();
}

void Cam::colorsInSculptMode(bool on) {
    // Vertex paint mode keeps the colours shown even when on is false.
    const bool show = on || Mode::CurrentMode == Mode::modes::vertexpaint;
    if (const ObjectsManager* manager = ObjectsManager::dis)
        for (const auto& record : manager->objects_list)
            if (record->material) record->material->setFloat("_vertColors", show ? 1.0f : 0.0f);
    Render::render();
}

void Cam::setWireFrame(bool on) {
    isWireFrame = on;
    if (const ObjectsManager* manager = ObjectsManager::dis)
        for (const auto& record : manager->objects_list)
            if (Component* wireframe = record->objectWireframe.get()) wireframe->setEnabled(on);
    Render::render();
}

void Cam::QuickNav(int index) {
    quickNavOn = true;
    QuickNavIndex = index;
    // An index outside the button list is still stored, but the display gets a null button.
    Node* button = index >= 0 && std::size_t(index) < quickNavButtons.size() ? quickNavButtons[std::size_t(index)].get()
                                                                              : nullptr;
    if (const auto& display = SculptingServices::instance().setQuickToolDisplay) display(true, button);
}

void Cam::QuickNavOff() {
    quickNavOn = false;
    QuickNavIndex = -1;
    if (const auto& display = SculptingServices::instance().setQuickToolDisplay) display(false, nullptr);
}

void Cam::lockRotation() { lockRotationOn = !lockRotationOn; }

void Cam::AutoRotate(bool on) { autoRotate = on; }

void Cam::CamRender() { camRender = true; }

}  // namespace morvane
