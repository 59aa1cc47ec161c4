/*
 * Turns the frame's touches and mouse state into pivot rotation, pivot movement and dolly
 * distance. lateUpdate() sets the order: gesture flags, release bookkeeping, the exits for
 * sculpting and for tools that hold the pointer, then the one-pointer section, mouse pan and
 * two-finger gesture. Drags are measured against oldMousePos and oldPanPos_, so each must restart
 * when its drag begins. start() has to run first, since it finds the camera the gestures need. The
 * static flags keep their values between passes, including those that exit early.
 */
#include "viewport/Navigation.h"

#include "core/Inputs.h"
#include "core/ObjectsManager.h"
#include "core/SculptingServices.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/gfx/Camera.h"
#include "platform/scene/Node.h"
#include "ui/uiCanvas.h"
#include "viewport/Cam.h"
#include "viewport/CameraPlacement.h"
#include "viewport/DetectTouchMovement.h"
#include "viewport/Render.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

constexpr float kMovedSquared = 1e-10f;

float squaredLength(Vector3 v) { return Vector3::Dot(v, v); }

Vector2 pointer() { return {Inputs::positon.x, Inputs::positon.y}; }

// Euler angles come in 0..360; the tilt clamp works on -180..180.
float uprightTilt(float degrees) { return Mathf::Clamp(Mathf::DeltaAngle(0.0f, degrees), -90.0f, 90.0f); }

bool anySet(const std::vector<std::function<bool()>>& flags) {
    return std::any_of(flags.begin(), flags.end(), [](const auto& flag) { return readFlag(flag); });
}

}  // namespace

Navigation::Navigation() { dis = this; }

Navigation::~Navigation() {
    // Only the registered instance clears the pointer, so destroying an older one leaves its
    // successor in place.
    if (dis == this) dis = nullptr;
}

void Navigation::onDestroy() {
    if (dis == this) dis = nullptr;
}

Transform& Navigation::pivot() const {
    Node* parent = node().parent();
    return parent ? parent->transform() : node().transform();
}

std::span<const Touch> Navigation::touches() const {
    const Inputs* inputs = Inputs::instance;
    return inputs && inputs->touchSource ? inputs->touchSource() : std::span<const Touch>();
}

Navigation::MouseState Navigation::mouseState() const { return mouse ? mouse() : MouseState{}; }

void Navigation::start() {
    dis = this;
    mainCam = node().getComponent<Camera>();
    if (!cam) cam = node().getComponent<Cam>();
    if (mainCam) camRotation = mainCam->transform().eulerAngles();
    oldPos = pivot().position();
    oldRot = pivot().eulerAngles();
    // Comes last, because placing the camera needs mainCam.
    setZoom(kStartZoom);
}

bool Navigation::setZoom(float value) {
    if (!std::isfinite(value)) {
        Log::warning("Navigation: dolly distance refused (not a number)");
        return false;
    }
    // setZoom(5) ends at 0; the kClosestZoom limit applies only in the gestures.
    applyZoom(std::fmin(value, 0.0f));
    return true;
}

void Navigation::applyZoom(float value) {
    zoom = value;
    if (Camera* camera = mainCam.get()) CameraPlacement::apply(*camera, zoom, ortho_scale);
    Render::render();
}

void Navigation::setProjection(int index) {
    Camera* camera = mainCam.get();
    const bool was = camera && camera->orthographic;
    if (camera) camera->orthographic = index == 1;
    // Runs after the flag is set, because the placement depends on the projection; the event
    // follows only a real change, once the camera is in place.
    applyZoom(zoom);
    if (camera && camera->orthographic != was) projectionChanged.invoke(camera->orthographic ? 1 : 0);
}

void Navigation::switchToNaveMode() {
    NavMode = !NavMode;
    Node* button = NavModeBtn.get();
    if (button && button->childCount() > 0) button->child(0).setActive(NavMode);
}

void Navigation::navFalse() {
    NavMode = false;
    Node* button = NavModeBtn.get();
    if (button && button->childCount() > 0) button->child(0).setActive(false);
}

void Navigation::lock_cam() { on_toggle_lock_camera_toggled(!lock_camera_on); }

void Navigation::on_toggle_lock_camera_toggled(bool on) {
    lock_camera_on = on;
    if (Node* icon = ui_axis_lock_icon.get()) icon->setActive(on);
}

void Navigation::LockTilt(bool on) {
    lockTiltOn = on;
    if (on) {
        camRotation.z = 0.0f;
        // 350 degrees becomes -10 and stays, while 120 is cut to 90.
        camRotation.x = uprightTilt(camRotation.x);
        pivot().setEulerAngles(camRotation);
    }
    Render::render();
}

void Navigation::setLockRotation(std::span<const bool> items) {
    lockVerticalOrbit = !items.empty() && items[0];
    lockHorizontalOrbit = items.size() > 1 && items[1];
}

void Navigation::findObject() {
    if (Cam* rig = cam.get()) rig->centerToCurrent();
}

void Navigation::center_to_world() {
    const ObjectsManager* manager = ObjectsManager::dis;
    if (!manager || !manager->currentObject_node) return;
    pivot().setPosition(Vector3::zero);
    Render::render();
}

float Navigation::get_scale_factor(Vector3 point, const Camera& camera) {
    // Two points either side of the target along the camera's right axis lie at equal depth, so
    // their screen gap gives the scale there.
    const Vector3 right = camera.transform().right();
    const Vector3 a = camera.worldToScreenPoint(point + right);
    const Vector3 b = camera.worldToScreenPoint(point - right);
    if (!camera.orthographic && (a.z <= 0.0f || b.z <= 0.0f)) return 0.0f;  // behind the camera
    return Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

bool Navigation::standsAside() const {
    if (navigate_with_fingers && Inputs::Touches[0].type == Inputs::Touch::Type::stylus) return true;
    if (Cam::rendering) return true;
    if (readFlag(gizmoActive) && readFlag(gizmoHolding)) return true;
    const SculptingServices& tools = SculptingServices::instance();
    if (readFlag(tools.rectToolDrawing) || readFlag(tools.lineToolDrawing) || readFlag(tools.lassoToolDrawing))
        return true;
    return anySet(toolsHoldingPointer);
}

void Navigation::lateUpdate() {
    const std::span<const Touch> list = touches();
    const std::size_t count = list.size();
    if (count >= 2) {
        touchWasMore = true;
    } else if (touchWasMore) {
        if (count == 1) oldMousePos = pointer();  // the finger left down does not jump
        touchWasMore = false;
    }
    // With one touch left the flag keeps its value, so going from two fingers to one does not end
    // navigation until the last finger lifts.
    if (count > 1) isNav = true;
    else if (count == 0) isNav = false;

    Transform& p = pivot();
    if (Inputs::up) {
        if (squaredLength(p.position() - oldPos) >= kMovedSquared || squaredLength(p.eulerAngles() - oldRot) >= kMovedSquared)
            if (Cam* rig = cam.get()) rig->updateTransformInput();
        oldPos = p.position();
        oldRot = p.eulerAngles();
    }
    if (isPhone && count == 0) isRotating = false;

    if (readFlag(SculptingServices::instance().Sculpting)) {
        wasSculpting = true;
        return;
    }
    const bool overUI = count >= 1 && Inputs::isOverUI;
    // Latched at the press and kept while held: a drag that began on the UI starts no orbit even
    // after leaving it.
    if (Inputs::down) wasOverUi = overUI;
    if (!Inputs::hold) wasOverUi = false;
    if (standsAside()) return;

    const MouseState mouseNow = mouseState();
    // One pointer: on a phone exactly one finger, elsewhere the mouse (also with no button held,
    // for the wheel). Two fingers make the gesture below on any device with a touch screen.
    if (count <= 1 && (!isPhone || count == 1) && !onePointer(mouseNow)) return;
    mousePan(mouseNow);
    if (count == 2 && !wasOverUi) {
        isRotating = true;
        camPhone(list);
    }
    oldMousePos = pointer();
}

// Returns true even when no orbit starts; only a hit outside the two object layers ends the pass.
// Raising isRotating is what lets onePointer() turn the view while the pointer is held.
bool Navigation::startOrbit() {
    if (isPhone && !NavMode && readFlag(stylusOnlyMode) && Inputs::Touches[0].type == Inputs::Touch::Type::finger) {
        isRotating = true;  // fingers cannot sculpt in that mode
        return true;
    }
    if (NavMode) {
        isRotating = true;
        return true;
    }
    const Camera* camera = mainCam.get();
    if (!camera) return true;
    const Ray ray = camera->screenPointToRay(pointer());
    const std::uint32_t mask = cam ? cam->layermask : Cam::kObjectLayers;
    const std::optional<MeshRaycaster::Hit> hit = raycaster_.cast(ray, kPressRayLength, mask);
    if (!hit) {
        isRotating = true;
        return true;
    }
    const int layer = hit->node->layer();
    if (layer == Cam::kCurrentObjectLayer || layer == Cam::kOtherObjectsLayer) {
        if (readFlag(gizmoActive)) isRotating = true;  // in transform mode a touch on an object does not sculpt
        return true;
    }
    return false;  // something else (a handle, a marker) owns the press
}

bool Navigation::onePointer(const MouseState& mouseNow) {
    // The checks short-circuit, so the press ray can be cast only on the press frame, off the UI
    // and with the rig's rotation unlocked.
    if (Inputs::down && !wasOverUi && !(cam && cam->lockRotationOn) && !startOrbit()) return false;

    // Dolly steps scale with the distance: one wheel step up at -28 and sensitivity 1 gives -28 +
    // 2.8 = -25.2. At distance 0 the step is 0 too, and the cap then moves the camera back to -1.
    if (const float s = mouseNow.wheel.y; s != 0.0f) {
        if (mouseNow.twistModifier) twist(s * kWheelTwistDegrees);
        else applyZoom(std::fmin(zoom - 0.1f * s * zoom * zoom_sens, kClosestZoom));
    }
    if (!Inputs::hold) isRotating = false;
    // Restarting here makes the press frame's delta zero, so the view does not jump to a new press
    // point.
    if (Inputs::down) oldMousePos = pointer();
    Vector2 delta = pointer() - oldMousePos;
    if (lockHorizontalOrbit) delta.x = 0.0f;
    if (lockVerticalOrbit) delta.y = 0.0f;
    oldMousePos = pointer();
    if (!lock_camera_on && isRotating && delta != Vector2::zero) orbit(delta);
    return true;
}

void Navigation::orbit(Vector2 delta) {
    // At the defaults and canvas scale 1 this is 0.5 degrees per pixel, so 10 pixels to the right
    // turn 5 degrees; scale 2 halves it.
    const float k = rotSpeed * 0.1f * rotate_sens / uiCanvas::getScale().x;
    const Vector3 turn(-delta.y * k, delta.x * k, 0.0f);
    camRotation.x += turn.x;
    camRotation.y += turn.y;
    // Locked, the pivot gets absolute angles, which rules out roll; free, it turns about its own
    // axes and camRotation merely keeps the sums.
    if (lockTiltOn) {
        camRotation.x = uprightTilt(camRotation.x);
        camRotation.z = 0.0f;
        pivot().setEulerAngles(camRotation);
    } else {
        pivot().Rotate(turn, Space::Self);
    }
    Render::render();
}

void Navigation::mousePan(const MouseState& mouseNow) {
    if (!mouseNow.panHeld) {
        panning_ = false;
        return;
    }
    // No movement on the first held frame, since oldPanPos_ still dates from the previous drag.
    const Vector2 delta = panning_ ? mouseNow.position - oldPanPos_ : Vector2::zero;
    panning_ = true;
    oldPanPos_ = mouseNow.position;
    if (delta != Vector2::zero && mainCam) pan(delta, mainCam->transform().rotation());
}

void Navigation::camPhone(std::span<const Touch> list) {
    if (!mainCam) return;
    const Quaternion view = mainCam->transform().rotation();
    DetectTouchMovement::Calculate(list);
    // Spreading the fingers by 50 pixels at -28 and sensitivity 1 gives -28 + 2.8 = -25.2,
    // proportional to the distance like the wheel.
    if (const float p = DetectTouchMovement::pinchDistanceDelta; p != 0.0f)
        applyZoom(std::fmin(zoom - 0.002f * p * zoom * zoom_sens, kClosestZoom));
    if (const float t = DetectTouchMovement::turnAngleDelta; t != 0.0f) twist(t);
    // The mean cancels opposite movements, so an even pinch or twist does not pan.
    const Vector2 moved = (list[0].deltaPosition + list[1].deltaPosition) * 0.5f;
    if (moved != Vector2::zero) pan(moved, view);  // in the view of this frame, before its twist
}

void Navigation::twist(float degrees) {
    if (lockTiltOn || !mainCam) return;
    // The roll is multiplied on the right, in the camera's own axes, so it turns about the line of
    // sight; camRotation is not updated.
    pivot().setRotation(mainCam->transform().rotation() * Quaternion::AngleAxis(-degrees, Vector3::forward));
    Render::render();
}

void Navigation::pan(Vector2 pixels, const Quaternion& view) {
    const Camera* camera = mainCam.get();
    if (!camera) return;
    const Node* marker = axis.get();
    const float s = get_scale_factor(marker ? marker->transform().position() : pivot().position(), *camera);
    // Stops before the division when the point is behind the camera (0) or the projection gave no
    // usable number.
    if (!(s > 0.0f) || !std::isfinite(s)) return;
    // World units per pixel: 400 pixels for two units gives 0.005, so a 100 pixel drag moves the
    // pivot 0.5 the other way and the scene follows the pointer.
    const float m = 2.0f / s;
    const Vector3 offset(-pixels.x * m * pan_sens, -pixels.y * m * pan_sens, 0.0f);
    Transform& p = pivot();
    p.setLocalPosition(p.localPosition() + view * offset);
    Render::render();
}

}  // namespace morvane
