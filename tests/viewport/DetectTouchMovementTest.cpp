/*
 * Checks the two-finger gesture measurement against hand-worked touches. Each case hands a list of
 * touches to Calculate, which leaves its results in static fields that are read straight
 * afterwards. A touch carries its present position and its last movement, so the earlier position
 * is the difference of the two. The second test covers the angle function by itself.
 */
#include "viewport/DetectTouchMovement.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvane {
namespace {

Touch touch(Vector2 position, Vector2 delta, TouchPhase phase = TouchPhase::Moved) {
    Touch t;
    t.position = position;
    t.deltaPosition = delta;
    t.phase = phase;
    return t;
}

constexpr float kTurnScale = 1.5707964f;

TEST(DetectTouchMovement, MeasuresPinchAndTurnOfExactlyTwoMovingTouches) {
    struct Case {
        const char* name;
        std::vector<Touch> touches;
        float pinchDistance, pinchDelta, turnAngle, turnDelta;
    };
    // Spread: the touches were at 5 and 105, so the distance grew from 100 to 110. Across zero:
    // the second touch moved from (100, -10) to (100, 10), from about 354.29 to 5.71 degrees,
    // which must read as +11.42 and not as nearly a full turn back.
    const Case cases[] = {
        {"spread", {touch({0, 0}, {-5, 0}), touch({110, 0}, {5, 0})}, 110, 10, 0, 0},
        // An unchanged distance reads as no pinch at all.
        {"quarter turn", {touch({0, 0}, {}), touch({0, 100}, {-100, 100})}, 0, 0, 90, 90 * kTurnScale},
        {"across zero degrees", {touch({0, 0}, {}), touch({100, 10}, {0, 20})}, 0, 0, 5.7106f,
         (5.7106f + 5.7106f) * kTurnScale},
        {"one moving is enough", {touch({0, 0}, {}, TouchPhase::Stationary), touch({50, 0}, {10, 0})}, 50, 10, 0, 0},
        {"resting", {touch({0, 0}, {}, TouchPhase::Stationary), touch({50, 0}, {}, TouchPhase::Stationary)}, 0, 0, 0, 0},
        {"one touch", {touch({0, 0}, {3, 3})}, 0, 0, 0, 0},
        {"three touches", {touch({0, 0}, {3, 3}), touch({9, 0}, {3, 3}), touch({0, 9}, {3, 3})}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The results are static, so the cases that expect zeros also prove that values from the
        // case before are cleared.
        DetectTouchMovement::Calculate(c.touches);
        EXPECT_NEAR(DetectTouchMovement::pinchDistance, c.pinchDistance, 1e-3f);
        EXPECT_NEAR(DetectTouchMovement::pinchDistanceDelta, c.pinchDelta, 1e-3f);
        EXPECT_NEAR(DetectTouchMovement::turnAngle, c.turnAngle, 1e-3f);
        EXPECT_NEAR(DetectTouchMovement::turnAngleDelta, c.turnDelta, 1e-3f);
    }
}

TEST(DetectTouchMovement, AnglesRunCounterClockwiseFromZeroTo360) {
    EXPECT_FLOAT_EQ(DetectTouchMovement::angleOf({1, 0}), 0.0f);
    EXPECT_FLOAT_EQ(DetectTouchMovement::angleOf({0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(DetectTouchMovement::angleOf({-1, 0}), 180.0f);
    // Straight down gives 270, not -90, and the zero vector gives 0.
    EXPECT_FLOAT_EQ(DetectTouchMovement::angleOf({0, -1}), 270.0f);
    EXPECT_FLOAT_EQ(DetectTouchMovement::angleOf({0, 0}), 0.0f);
}

}  // namespace
}  // namespace morvane
