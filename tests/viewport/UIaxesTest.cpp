// The view-axes widget: taps snap the view to the tapped axis along the shortest way, a tap
// during a snap takes over, locks refuse taps, a hold toggles the lock, and the end-points are
// placed and ordered as the axes appear from the camera.

#include "ViewportFixture.h"

#include "platform/canvas/RectTransform.h"
#include "viewport/widgets/UIaxes.h"

#include <cmath>

namespace morvane {
namespace {

class UIaxesTest : public ViewportFixture {
protected:
    void SetUp() override {
        ViewportFixture::SetUp();
        if (!hasGl()) return;
        buildRig();
        widget = &Node::create("UIaxes").addComponent<UIaxes>();
        for (int i = 0; i < UIaxes::kAxes; ++i)
            widget->axes[std::size_t(i)] =
                &Node::create("axis", &widget->node()).addComponent<RectTransform>();
        frame();
    }

    // Frames until the snap has ended (at most 3 s).
    void finishSnap() {
        for (int i = 0; i < 180 && widget->snapping(); ++i) frame();
        EXPECT_FALSE(widget->snapping());
    }

    Vector3 viewDirection() const { return camera->transform().forward(); }

    static void expectNear(Vector3 a, Vector3 b) {
        EXPECT_LT(Vector3::Distance(a, b), 1e-3f) << a.x << " " << a.y << " " << a.z;
    }

    UIaxes* widget = nullptr;
};

TEST_F(UIaxesTest, ATapSnapsToItsAxisAndASecondTapToTheOppositeSide) {
    struct Case {
        int axis;
        Vector3 looking;  // the view direction after the tap
    };
    const Case cases[] = {{0, {-1, 0, 0}}, {1, {0, -1, 0}}, {2, {0, 0, -1}},
                          {3, {1, 0, 0}},  {4, {0, 1, 0}},  {5, {0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        widget->axesClicked(c.axis);
        finishSnap();
        expectNear(viewDirection(), c.looking);
        widget->axesClicked(c.axis);
        finishSnap();
        expectNear(viewDirection(), c.looking * -1.0f);
    }
}

TEST_F(UIaxesTest, TheSnapTakesTheShorterWayAndATapDuringItTakesOver) {
    widget->axesClicked(5);  // look along +z
    finishSnap();
    navigation->camRotation = Vector3(0, 100, 0);
    pivot->setEulerAngles(navigation->camRotation);
    const Quaternion target = Quaternion::Euler(widget->rotations[2]);  // (0, 180, 0)
    widget->axesClicked(2);
    float last = Quaternion::Angle(pivot->rotation(), target);
    EXPECT_NEAR(last, 80.0f, 0.1f);
    while (widget->snapping()) {
        frame();
        const float now = Quaternion::Angle(pivot->rotation(), target);
        EXPECT_LE(now, last + 1e-3f) << "never turns away from the target";
        last = now;
    }
    expectNear(viewDirection(), Vector3(0, 0, -1));

    // Half way to the top view, a tap on +x takes over: from there on it heads for +x only.
    widget->axesClicked(1);
    for (int i = 0; i < 20; ++i) frame();
    ASSERT_TRUE(widget->snapping());
    widget->axesClicked(0);
    const Quaternion right = Quaternion::Euler(widget->rotations[0]);
    last = Quaternion::Angle(pivot->rotation(), right);
    while (widget->snapping()) {
        frame();
        const float now = Quaternion::Angle(pivot->rotation(), right);
        EXPECT_LE(now, last + 1e-3f);
        last = now;
    }
    expectNear(viewDirection(), Vector3(-1, 0, 0));
}

TEST_F(UIaxesTest, LocksAndDragsRefuseTapsAndAHoldTogglesTheLockOnce) {
    const Quaternion before = pivot->rotation();
    navigation->lock_camera_on = true;
    widget->axesClicked(0);
    EXPECT_FALSE(widget->snapping()) << "camera locked";
    navigation->lock_camera_on = false;
    widget->draging = true;
    widget->axesClicked(0);
    EXPECT_FALSE(widget->snapping()) << "a drag's closing click";
    widget->draging = false;
    EXPECT_EQ(Quaternion::Angle(pivot->rotation(), before), 0.0f);

    widget->on_down();
    for (int i = 0; i < 60; ++i) frame();  // 1 s held
    EXPECT_TRUE(navigation->lock_camera_on) << "toggled once, not every 0.3 s";
    widget->axesClicked(0);
    EXPECT_FALSE(widget->snapping()) << "the lock was on at the press";
    widget->on_up();
}

TEST_F(UIaxesTest, EndPointsSitWhereTheAxesAppearNearestOnTop) {
    pivot->setEulerAngles(Vector3::zero);  // the camera looks along +z
    frame();
    const float s = float(widget->spread);
    const auto at = [&](int i) { return widget->axes[std::size_t(i)]->anchoredPosition(); };
    EXPECT_LT(Vector2::Distance(at(0), Vector2(s, 0)), 1e-3f);
    EXPECT_LT(Vector2::Distance(at(1), Vector2(0, s)), 1e-3f);
    EXPECT_LT(Vector2::Distance(at(3), Vector2(-s, 0)), 1e-3f);
    EXPECT_EQ(widget->axes[2]->node().siblingIndex(), 0) << "+z points away: drawn first";
    EXPECT_EQ(widget->axes[5]->node().siblingIndex(), 5) << "-z points at the viewer: drawn last";
}

}  // namespace
}  // namespace morvane
