// Navigation gestures with synthetic touches: orbit and its locks, the press test against
// objects, wheel and pinch dolly with their clamp, twist, pan, and the flags tools read.

#include "ViewportFixture.h"

#include "platform/base/Mathf.h"

#include <cmath>
#include <functional>

namespace morvane {
namespace {

// Orbit degrees per pixel: rotSpeed 5 x 0.1 over the UI scale 1280 / 720.
constexpr float kDegreesPerPixel = 0.5f / (1280.0f / 720.0f);

// Each test gets a freshly built rig with the camera on the pivot's local z axis at zoom -28.
// Since a gesture is just a series of frame() calls with hand-made touches, a touch's delta must
// agree with the change in its position from one frame to the next.
class NavigationTest : public ViewportFixture {
protected:
    void SetUp() override {
        ViewportFixture::SetUp();
        buildRig();
    }

    // A one-finger (or left-button) drag from `from` by `by` pixels, released and lifted.
    void drag(Vector2 from, Vector2 by, Navigation::MouseState mouse = {}) {
        // The mouse state goes into the press frame only. The whole movement falls in the second
        // frame, the release carries no delta, and the closing empty frame lets the rig see that
        // no finger is left. A drag of 40 pixels therefore turns the view by 40 x 0.28125 = 11.25
        // degrees.
        frame({makeTouch(0, from, {}, TouchPhase::Began)}, mouse);
        frame({makeTouch(0, from + by, by)});
        frame({makeTouch(0, from + by, {}, TouchPhase::Ended)});
        frame();
    }

    // Two fingers moving by their own deltas from where they are.
    void twoFingers(Vector2 a, Vector2 b, Vector2 da, Vector2 db,
                    TouchPhase phase = TouchPhase::Moved) {
        // `a` and `b` are the positions before the move, so the touches are reported at a + da and
        // b + db. Successive calls must pass the new positions themselves, because nothing is
        // remembered here.
        frame({makeTouch(0, a + da, da, phase), makeTouch(1, b + db, db, phase)});
    }

    // Restores the angles, pivot and distance only. Projection, orbit locks, tilt lock, guards and
    // mode flags survive, so a loop over cases has to set those itself in each round. The frame
    // without touches ends the previous gesture.
    void resetView() {
        pivot->setPositionAndRotation(Vector3::zero, Quaternion::identity);
        navigation->camRotation = Vector3::zero;
        navigation->setZoom(-28.0f);
        frame();
    }

    static float angleBetween(Vector3 a, Vector3 b) { return Vector3::Angle(a, b); }
};

TEST_F(NavigationTest, StartsAtTheStartDistanceLookingThroughThePivot) {
    EXPECT_EQ(Navigation::dis, navigation);
    EXPECT_FLOAT_EQ(navigation->zoom, -28.0f);
    // The camera hangs under the pivot, so in perspective its local z is the zoom itself. Zoom is
    // negative and rises towards 0 as the camera comes closer.
    EXPECT_TRUE(Vector3::ApproxEqual(camera->transform().localPosition(), Vector3(0.0f, 0.0f, -28.0f)));
    EXPECT_FALSE(Navigation::isRotating);
}

TEST_F(NavigationTest, DragOnEmptySpaceOrbitsUntilRelease) {
    const int renders = render->renderCount();
    frame({makeTouch(0, {100, 100}, {}, TouchPhase::Began)});
    EXPECT_TRUE(Navigation::isRotating);
    frame({makeTouch(0, {140, 100}, {40, 0})});
    EXPECT_NEAR(navigation->camRotation.y, 40.0f * kDegreesPerPixel, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, pivot->eulerAngles().y), 40.0f * kDegreesPerPixel, 1e-3f);
    EXPECT_GT(render->renderCount(), renders);
    frame({makeTouch(0, {140, 100}, {}, TouchPhase::Ended)});
    frame();
    EXPECT_FALSE(Navigation::isRotating);

    // Upwards (screen y grows up) tilts the view down onto the scene's top: negative pitch.
    resetView();
    drag({300, 100}, {0, 20});
    EXPECT_NEAR(navigation->camRotation.x, -20.0f * kDegreesPerPixel, 1e-4f);
}

TEST_F(NavigationTest, APressOnAnObjectOrbitsOnlyWhereTheTouchCannotSculpt) {
    MeshRenderer& sphere = addSphere(5.0f, Color::red);
    Node& marker = Node::create("marker");
    marker.setLayer(5);
    marker.transform().setPosition({0.0f, 12.0f, 0.0f});
    marker.addComponent<MeshRenderer>(std::make_shared<Mesh>(buildIcosphere(2, 2.0f)), unlit(Color::green));
    // The marker's layer must be in the rig's mask for the press test to hit it. It is neither of
    // the two object layers used for the sphere.
    rig->layermask |= layerBit(5);
    const Vector2 onSphere(320, 240);
    // The screen point is taken once, at the starting view. It stays valid for every case because
    // resetView() brings back that same view before each drag.
    const Vector3 m = camera->worldToScreenPoint(marker.transform().position());
    const Vector2 onMarker(m.x, m.y);
    const Vector2 empty(40, 40);

    struct Case {
        const char* name;
        Vector2 at;
        int layer;
        bool gizmo, navMode;
        bool orbits;
    };
    // An object under the finger blocks the orbit only while the touch could sculpt: transform
    // mode or navigation mode frees it again. The marker blocks it from a layer that is neither
    // the current nor the other objects' layer.
    const Case cases[] = {
        {"empty space", empty, Cam::kCurrentObjectLayer, false, false, true},
        {"current object, sculpt", onSphere, Cam::kCurrentObjectLayer, false, false, false},
        {"other object, sculpt", onSphere, Cam::kOtherObjectsLayer, false, false, false},
        {"object, transform mode", onSphere, Cam::kCurrentObjectLayer, true, false, true},
        {"object, navigation mode", onSphere, Cam::kCurrentObjectLayer, false, true, true},
        {"another layer's object", onMarker, Cam::kCurrentObjectLayer, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetView();
        sphere.node().setLayer(c.layer);
        // The callback refers to the current case, and the next round replaces it. It is cleared
        // after the loop so that the wheel checks below run with no gizmo at all.
        navigation->gizmoActive = [&] { return c.gizmo; };
        navigation->NavMode = c.navMode;
        drag(c.at, {30, 0});
        EXPECT_EQ(navigation->camRotation.y != 0.0f, c.orbits);
    }

    // A press on another layer's object ends the pass at once: not even the wheel dollies.
    resetView();
    navigation->gizmoActive = nullptr;
    navigation->NavMode = false;
    // Press and wheel arrive in the same frame, which is what shows whether the rest of the pass
    // still runs after the press test. Here the zoom must stay at -28; the same input over the
    // sphere must bring it nearer.
    frame({makeTouch(0, onMarker, {}, TouchPhase::Began)}, {.wheel = {0, 1}});
    EXPECT_FLOAT_EQ(navigation->zoom, -28.0f);
    frame();
    frame({makeTouch(0, onSphere, {}, TouchPhase::Began)}, {.wheel = {0, 1}});
    EXPECT_LT(std::fabs(navigation->zoom), 28.0f) << "a press on the current object still lets the wheel work";
}

TEST_F(NavigationTest, CameraLockHoldsTheBrushOffButKeepsTheViewStill) {
    navigation->lock_cam();
    EXPECT_TRUE(navigation->lock_camera_on);
    frame({makeTouch(0, {100, 100}, {}, TouchPhase::Began)});
    frame({makeTouch(0, {160, 130}, {60, 30})});
    // The gesture still counts as rotating although the view stands still. Code that reads
    // isRotating to hold the brush back relies on that, so the lock must not clear the flag.
    EXPECT_TRUE(Navigation::isRotating);
    EXPECT_TRUE(Quaternion::ApproxEqual(pivot->rotation(), Quaternion::identity));
    frame();
    // Two-finger pinch still dollies.
    twoFingers({200, 240}, {440, 240}, {-10, 0}, {10, 0});
    EXPECT_GT(navigation->zoom, -28.0f);
}

TEST_F(NavigationTest, OrbitLocksDropOneDirection) {
    struct Case {
        bool lockVertical, lockHorizontal;
        bool tilts, turns;
    };
    const Case cases[] = {
        {false, false, true, true}, {true, false, false, true}, {false, true, true, false}, {true, true, false, false}};
    for (const Case& c : cases) {
        resetView();
        // The order matters: the first flag stops the tilt (camRotation.x), the second stops the
        // turn (camRotation.y). Both are written in each round because resetView() leaves the
        // locks alone, and the diagonal drag asks for both directions at once.
        const bool items[] = {c.lockVertical, c.lockHorizontal};
        navigation->setLockRotation(items);
        drag({100, 100}, {30, 30});
        EXPECT_EQ(navigation->camRotation.x != 0.0f, c.tilts) << c.lockVertical << c.lockHorizontal;
        EXPECT_EQ(navigation->camRotation.y != 0.0f, c.turns) << c.lockVertical << c.lockHorizontal;
    }
}

TEST_F(NavigationTest, TiltLockKeepsTheViewUprightAndStopsTwist) {
    navigation->LockTilt(true);
    // 400 pixels would give 400 x 0.28125 = 112.5 degrees, so the tilt lock has to cut the pitch
    // off at -90.
    drag({300, 20}, {0, 400});  // far more than a quarter turn upwards
    EXPECT_FLOAT_EQ(navigation->camRotation.x, -90.0f);
    EXPECT_FLOAT_EQ(navigation->camRotation.z, 0.0f);
    // At pitch -90 the camera is straight below the pivot and looks along world up. The tolerance
    // covers the rounding of a rotation right at the pole.
    EXPECT_TRUE(Vector3::ApproxEqual(camera->transform().forward(), Vector3::up, 1e-4f));

    resetView();
    const Vector3 up = camera->transform().up();
    // Without the lock this same movement rolls the view by about 8.97 degrees, as the twist test
    // further down shows, so an unchanged up vector means that the twist was dropped and not
    // merely small.
    twoFingers({220, 240}, {420, 240}, {0, 10}, {0, -10});
    EXPECT_TRUE(Vector3::ApproxEqual(camera->transform().up(), up, 1e-5f)) << "no twist with the tilt lock on";

    // Angles read back as 0..360: a pivot 20 degrees below level stays 20 degrees below.
    navigation->LockTilt(false);
    // Turning the lock on has to convert the stored angles as well as limit later ones: 340
    // becomes 340 - 360 = -20, and the 5 degrees of roll are removed. Clamping 340 directly would
    // throw the view to the wrong pole.
    navigation->camRotation = {340.0f, 0.0f, 5.0f};
    navigation->LockTilt(true);
    EXPECT_FLOAT_EQ(navigation->camRotation.x, -20.0f);
    EXPECT_FLOAT_EQ(navigation->camRotation.z, 0.0f);
}

TEST_F(NavigationTest, WheelDollyStopsShortOfThePivotAndCtrlTwists) {
    // One notch changes the distance by a tenth of itself: 28 x 0.9 = 25.2. The step shrinks with
    // the distance, so the wheel is fine close to the pivot and coarse far from it.
    frame({}, {.wheel = {0, 1}});
    EXPECT_NEAR(navigation->zoom, -25.2f, 1e-4f);
    EXPECT_NEAR(camera->transform().localPosition().z, -25.2f, 1e-4f);
    // Repeated notches run into the gesture limit of -1, not 0. That limit matters for the way
    // back too: a step proportional to a distance of 0 could never leave it, whereas from -1 one
    // notch back gives -1.1.
    for (int i = 0; i < 100; ++i) frame({}, {.wheel = {0, 3}});
    EXPECT_FLOAT_EQ(navigation->zoom, -1.0f);
    frame({}, {.wheel = {0, -1}});
    EXPECT_NEAR(navigation->zoom, -1.1f, 1e-5f);

    const Vector3 forward = camera->transform().forward(), up = camera->transform().up();
    // With the modifier the wheel must not dolly as well. The zoom keeps its -1.1, the line of
    // sight stays, and only the up vector turns, by two notches' worth of degrees.
    frame({}, {.wheel = {0, 2}, .twistModifier = true});
    EXPECT_NEAR(navigation->zoom, -1.1f, 1e-5f);
    EXPECT_TRUE(Vector3::ApproxEqual(camera->transform().forward(), forward, 1e-5f));
    EXPECT_NEAR(angleBetween(camera->transform().up(), up), 2.0f * Navigation::kWheelTwistDegrees, 1e-2f);
}

TEST_F(NavigationTest, PinchDolliesBothWaysWithTheSameClamp) {
    struct Case {
        bool orthographic;
        float spread;  // pixels each finger moves outwards
        float zoom;
    };
    // Both fingers move, so the gap changes by twice the spread: 10 pixels each is 20, and 20 x
    // 0.056 = 1.12 takes the zoom to -26.88. Inwards it goes to -29.12. A spread of 500 would add
    // 56 and pass through the pivot, so it stops at -1.
    const Case cases[] = {
        {false, 10.0f, -28.0f + 0.056f * 20.0f},
        {false, -10.0f, -28.0f - 0.056f * 20.0f},
        {true, 10.0f, -28.0f + 0.056f * 20.0f},
        {false, 500.0f, -1.0f},
    };
    for (const Case& c : cases) {
        resetView();
        navigation->setProjection(c.orthographic ? 1 : 0);
        twoFingers({200, 240}, {440, 240}, {-c.spread, 0}, {c.spread, 0});
        EXPECT_NEAR(navigation->zoom, c.zoom, 1e-3f) << c.spread;
        // In orthographic projection the distance no longer sets the apparent size, so the zoom
        // drives two values: the camera's local z is zoom times ortho_scale, and the view size is
        // the zoom's magnitude divided by it.
        const float expectedZ = c.orthographic ? c.zoom * navigation->ortho_scale : c.zoom;
        EXPECT_NEAR(camera->transform().localPosition().z, expectedZ, 1e-3f);
        if (c.orthographic) {
            EXPECT_NEAR(camera->orthographicSize, std::fabs(c.zoom) / navigation->ortho_scale, 1e-3f);
        }
        frame();
    }
}

TEST_F(NavigationTest, TwistRollsAboutTheLineOfSight) {
    const Vector3 forward = camera->transform().forward(), up = camera->transform().up();
    // The fingers move in opposite directions by the same amount, so their midpoint stays put and
    // no pan mixes into the twist.
    twoFingers({220, 240}, {420, 240}, {0, 10}, {0, -10});
    // From (200, 0) to (200, -20): -5.71 degrees, times pi / 2.
    const float expected = std::fabs(std::atan2(20.0f, 200.0f) * Mathf::Rad2Deg * 1.5707964f);
    // The sign follows the line from the first finger to the second: that line turns clockwise
    // here, so the delta is negative, about -8.97 degrees. The angle between the up vectors has no
    // sign and is compared with the magnitude.
    EXPECT_NEAR(DetectTouchMovement::turnAngleDelta, -expected, 1e-3f);
    EXPECT_TRUE(Vector3::ApproxEqual(camera->transform().forward(), forward, 1e-5f));
    EXPECT_NEAR(angleBetween(camera->transform().up(), up), expected, 1e-2f);
}

TEST_F(NavigationTest, PanMovesTheSceneWithTheFingersInBothProjections) {
    for (bool orthographic : {false, true}) {
        resetView();
        navigation->setProjection(orthographic ? 1 : 0);
        // With the view turned on two axes, a pan along world x and y would miss the expected
        // pixels. Only movement along the camera's own right and up passes.
        pivot->setEulerAngles({30.0f, 40.0f, 0.0f});
        frame();
        // A fixed world point, saved before the gesture. The pan moves the pivot, so reading
        // pivot->position() again afterwards would follow the camera and show no shift.
        const Vector3 anchor = pivot->position();
        const Vector3 before = camera->worldToScreenPoint(anchor);
        // Equal deltas keep the gap and the angle between the fingers, so neither pinch nor twist
        // takes part. The scene point must then follow the fingers by 12 and 8 pixels.
        twoFingers({200, 200}, {400, 260}, {12, 8}, {12, 8});
        const Vector3 after = camera->worldToScreenPoint(anchor);
        EXPECT_NEAR(after.x - before.x, 12.0f, 0.05f) << orthographic;
        EXPECT_NEAR(after.y - before.y, 8.0f, 0.05f) << orthographic;
        frame();
    }
    // The middle or right mouse button pans the same way.
    resetView();
    const Vector3 before = camera->worldToScreenPoint(Vector3::zero);
    // The first held frame only supplies a starting position and must not move anything. The
    // second gives the delta (290 - 300, 305 - 300) = (-10, 5). Orthographic projection is still
    // on from the last round of the loop.
    frame({}, {.panHeld = true, .position = {300, 300}});
    frame({}, {.panHeld = true, .position = {290, 305}});
    const Vector3 after = camera->worldToScreenPoint(Vector3::zero);
    EXPECT_NEAR(after.x - before.x, -10.0f, 0.05f);
    EXPECT_NEAR(after.y - before.y, 5.0f, 0.05f);
}

TEST_F(NavigationTest, RestingFingersMoveNothing) {
    const int renders = render->renderCount();
    frame({makeTouch(0, {200, 240}, {}, TouchPhase::Began), makeTouch(1, {440, 240}, {}, TouchPhase::Began)});
    // Stationary touches with zero deltas must give exactly zero pinch and turn, not just small
    // values, since the slightest change would request a render in each frame the fingers rest.
    for (int i = 0; i < 5; ++i) twoFingers({200, 240}, {440, 240}, {}, {}, TouchPhase::Stationary);
    EXPECT_EQ(DetectTouchMovement::pinchDistanceDelta, 0.0f);
    EXPECT_EQ(DetectTouchMovement::turnAngleDelta, 0.0f);
    EXPECT_FLOAT_EQ(navigation->zoom, -28.0f);
    EXPECT_TRUE(Quaternion::ApproxEqual(pivot->rotation(), Quaternion::identity));
    EXPECT_TRUE(Vector3::ApproxEqual(pivot->position(), Vector3::zero));
    EXPECT_EQ(render->renderCount(), renders) << "nothing moved, nothing to draw";
    EXPECT_TRUE(Navigation::isRotating) << "two fingers own the touch";
}

TEST_F(NavigationTest, LiftingOneOfTwoFingersDoesNotJump) {
    frame({makeTouch(0, {100, 100}, {}, TouchPhase::Began), makeTouch(1, {300, 100}, {}, TouchPhase::Began)});
    twoFingers({100, 100}, {300, 100}, {10, 0}, {10, 0});
    const Quaternion afterPan = pivot->rotation();
    // The remaining finger moved 2 pixels, yet the rotation must not change: the first frame after
    // going from two fingers to one is swallowed, while isNav stays set. Orbiting resumes in the
    // next frame, where 10 pixels give 2.8125 degrees.
    frame({makeTouch(1, {312, 100}, {2, 0})});
    EXPECT_TRUE(Quaternion::ApproxEqual(pivot->rotation(), afterPan, 1e-6f));
    EXPECT_TRUE(Navigation::isNav);
    frame({makeTouch(1, {322, 100}, {10, 0})});
    EXPECT_NEAR(Quaternion::Angle(afterPan, pivot->rotation()), 10.0f * kDegreesPerPixel, 1e-2f);
    frame();
    EXPECT_FALSE(Navigation::isNav);
}

TEST_F(NavigationTest, GuardsKeepNavigationOutOfOtherToolsGestures) {
    bool toolBusy = false;
    navigation->toolsHoldingPointer.push_back([&] { return toolBusy; });
    // `set` switches a guard on and off again, and `stands` says whether navigation must stay
    // still under it. The callbacks capture `on` by value because they outlive the call that
    // installs them.
    struct Case {
        const char* name;
        std::function<void(bool)> set;
        bool stands;
    };
    const Case cases[] = {
        {"tool holds the pointer", [&](bool on) { toolBusy = on; }, true},
        {"gizmo held", [&](bool on) {
             navigation->gizmoActive = [on] { return on; };
             navigation->gizmoHolding = [on] { return on; };
         }, true},
        {"gizmo on, not held", [&](bool on) { navigation->gizmoActive = [on] { return on; }; }, false},
        {"render mode", [&](bool on) { Cam::rendering = on; }, true},
        {"lasso drawing", [&](bool on) { SculptingServices::instance().lassoToolDrawing = [on] { return on; }; }, true},
        {"brush sculpting", [&](bool on) { SculptingServices::instance().Sculpting = [on] { return on; }; }, true},
        {"stylus with finger navigation", [&](bool on) { navigation->navigate_with_fingers = on; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetView();
        // The guard goes up after resetView(), so the reset frame runs without it. Switching it
        // off at the end of the round keeps it out of the next case; the gizmo callbacks stay
        // installed but then return false.
        c.set(true);
        drag({100, 100}, {30, 0});
        frame({}, {.wheel = {0, 1}});
        // Orbit and wheel are checked separately, since a guard has to stop both and a case that
        // does not stand has to let both through.
        EXPECT_EQ(navigation->camRotation.y == 0.0f, c.stands);
        EXPECT_EQ(navigation->zoom == -28.0f, c.stands);
        c.set(false);
    }
    // The flag is still set although Sculpting has returned false since the brush case and the
    // last case navigated normally.
    EXPECT_TRUE(navigation->wasSculpting);

    // With finger navigation on, a stylus never navigates.
    resetView();
    navigation->navigate_with_fingers = true;
    frame({makeTouch(0, {100, 100}, {}, TouchPhase::Began, TouchType::Stylus)});
    frame({makeTouch(0, {130, 100}, {30, 0}, TouchPhase::Moved, TouchType::Stylus)});
    EXPECT_EQ(navigation->camRotation.y, 0.0f);
}

TEST_F(NavigationTest, StylusOnlySculptingOnAPhoneLetsFingersOrbitOverObjects) {
    addSphere(5.0f, Color::red);
    navigation->isPhone = true;
    navigation->stylusOnlyMode = [] { return true; };
    // The press is on the sphere and neither transform nor navigation mode is on, which would
    // normally block the orbit. Since fingers cannot sculpt in this mode, the object no longer
    // matters for them.
    drag({320, 240}, {30, 0});
    EXPECT_NE(navigation->camRotation.y, 0.0f);

    resetView();
    frame({makeTouch(0, {320, 240}, {}, TouchPhase::Began, TouchType::Stylus)});
    frame({makeTouch(0, {350, 240}, {30, 0}, TouchPhase::Moved, TouchType::Stylus)});
    EXPECT_EQ(navigation->camRotation.y, 0.0f) << "the pen sculpts";
}

TEST_F(NavigationTest, SetZoomClampsToThePivotAndRefusesNonNumbers) {
    // A value in front of the pivot is accepted and clamped to 0, so the call returns true. This
    // limit differs from the wheel and pinch, which stop at -1.
    EXPECT_TRUE(navigation->setZoom(5.0f));
    EXPECT_FLOAT_EQ(navigation->zoom, 0.0f);
    EXPECT_FLOAT_EQ(camera->transform().localPosition().z, 0.0f);
    navigation->setProjection(1);
    EXPECT_GT(camera->orthographicSize, 0.0f) << "never a degenerate projection";
    // Refused values return false and leave the zoom as it was. A NaN would pass through ordinary
    // comparisons and spoil the camera position for good.
    EXPECT_FALSE(navigation->setZoom(std::nanf("")));
    EXPECT_FALSE(navigation->setZoom(-INFINITY));
    EXPECT_FLOAT_EQ(navigation->zoom, 0.0f);
    EXPECT_TRUE(navigation->setZoom(-10.0f));
    // Zoom -10 in orthographic projection with a scale of 2: local z is -10 x 2 = -20 and the view
    // size is 10 / 2 = 5.
    EXPECT_FLOAT_EQ(camera->transform().localPosition().z, -20.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
}

TEST_F(NavigationTest, ScaleFactorIsThePixelsOfTwoUnitsAtTheDepth) {
    // The screen height divided by the height of the view 28 units away: 2 x 28 x tan(30 degrees)
    // is about 32.3 units. The second point lies 12 units behind the camera at z = -28, where the
    // result is 0 instead of a negative scale.
    const float perUnit = float(kScreenHeight) / (2.0f * 28.0f * std::tan(30.0f * Mathf::Deg2Rad));
    EXPECT_NEAR(Navigation::get_scale_factor(Vector3::zero, *camera), 2.0f * perUnit, 1e-2f);
    EXPECT_EQ(Navigation::get_scale_factor(Vector3(0.0f, 0.0f, -40.0f), *camera), 0.0f) << "behind the camera";
}

TEST_F(NavigationTest, ModeAndLockSwitchesShowTheirMarks) {
    Node& button = Node::create("nav button");
    // The mark is the button's child, and the mode switch shows and hides that child rather than
    // the button. For the lock it is the icon node itself that is switched, and lock_cam()
    // toggles, so the second call undoes the first.
    Node& mark = Node::create("mark", &button);
    Node& lockIcon = Node::create("lock icon");
    navigation->NavModeBtn = &button;
    navigation->ui_axis_lock_icon = &lockIcon;
    navigation->switchToNaveMode();
    EXPECT_TRUE(navigation->NavMode);
    EXPECT_TRUE(mark.activeSelf());
    navigation->navFalse();
    EXPECT_FALSE(navigation->NavMode);
    EXPECT_FALSE(mark.activeSelf());
    navigation->lock_cam();
    EXPECT_TRUE(lockIcon.activeSelf());
    navigation->lock_cam();
    EXPECT_FALSE(lockIcon.activeSelf());
}

}  // namespace
}  // namespace morvane
