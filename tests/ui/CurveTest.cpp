/*
 * Checks the curve from the equation solver up to the slot that threads share. The solver turns
 * knots into Bezier handles, a snapshot evaluates them with a smoothing amount, and the slot swaps
 * whole snapshots while readers evaluate. Expected values are worked out by hand, except where a
 * property is enough, such as a solution satisfying its own equations.
 */
#include "ui/BezierSpline.h"
#include "ui/CurveSnapshot.h"
#include "ui/CurveSnapshotSlot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace morvane {
namespace {

// For knots that should be accepted; the refusal cases call create directly because they expect
// null.
std::shared_ptr<const CurveSnapshot> curve(std::vector<Vector3> knots, float smooth) {
    auto snapshot = CurveSnapshot::create(knots, smooth);
    EXPECT_TRUE(snapshot);
    return snapshot;
}

void expectPoint(Vector3 actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-6f);
    EXPECT_NEAR(actual.y, y, 1e-6f);
    EXPECT_EQ(actual.z, 0.0f);
}

TEST(Curve, DefaultCurveIsSmoothedButNotTheIdentity) {
    const auto c = CurveSnapshot::defaultCurve();
    ASSERT_EQ(c->firstControlPoints().size(), 1u);
    expectPoint(c->firstControlPoints()[0], 1.0f / 3, 1.0f / 3);
    expectPoint(c->secondControlPoints()[0], 2.0f / 3, 2.0f / 3);
    // Each height lies halfway between t and the smoothstep 3t² - 2t³: at 0.25 these are 0.25 and
    // 0.15625, whose mean is 0.203125.
    const struct { float t, y; } table[] = {{0, 0}, {0.25f, 0.203125f}, {0.5f, 0.5f}, {0.75f, 0.796875f}, {1, 1}};
    for (const auto& row : table) EXPECT_NEAR(c->Eval(row.t), row.y, 1e-6f) << "t=" << row.t;
}

TEST(Curve, ThreeKnotsFollowTheSmoothing) {
    const std::vector<Vector3> knots = {{0, 0}, {0.5f, 1}, {1, 0}};
    const auto c = curve(knots, 0.5f);
    // The first handles solve the solver's system. For the heights, 2a + b = 2 and a + 3.5b = 4
    // give a = 0.5 and b = 1.
    expectPoint(c->firstControlPoints()[0], 1.0f / 6, 0.5f);
    expectPoint(c->firstControlPoints()[1], 2.0f / 3, 1.0f);
    // A second handle mirrors the next segment's first handle about the shared knot, in x 2 * 0.5
    // - 2/3 = 1/3. The last one is the midpoint between its first handle and the end knot, (2/3 +
    // 1) / 2 = 5/6.
    expectPoint(c->secondControlPoints()[0], 1.0f / 3, 1.0f);
    expectPoint(c->secondControlPoints()[1], 5.0f / 6, 0.5f);

    // At x = 0.25, the middle of the first segment, the straight chord gives 0.5 and the Bezier
    // gives (0 + 3 * 0.5 + 3 * 1 + 1) / 8 = 0.6875. Smoothing blends from the first to the second,
    // so 0.5 yields 0.59375.
    const struct { float smooth, at025; } table[] = {{0.5f, 0.59375f}, {1.0f, 0.6875f}, {0.0f, 0.5f}};
    for (const auto& row : table) {
        const auto s = curve(knots, row.smooth);
        EXPECT_NEAR(s->Eval(0.25f), row.at025, 1e-6f) << "smooth=" << row.smooth;
        EXPECT_NEAR(s->Eval(0.5f), 1.0f, 1e-6f) << "an interior knot gives its own height";
    }
}

TEST(Curve, OutsideTheSquare) {
    const auto c = curve({{0, 0.8f}, {1, 0.3f}}, 0.5f);
    EXPECT_EQ(c->Eval(-0.1f), 0.0f) << "left of the start knot is 0 even when the knot is high";
    EXPECT_NEAR(c->Eval(0.0f), 0.8f, 1e-6f);
    EXPECT_NEAR(c->Eval(1.0f), 0.3f, 1e-6f);
    EXPECT_NEAR(c->Eval(1.2f), 0.3f, 1e-6f);
    EXPECT_NEAR(c->Eval(std::nanf("")), 0.3f, 1e-6f) << "not a number reads the end knot";

    // The limits are the x of the end knots, not 0 and 1: 0.1 is left of 0.2 and reads 0, while
    // 0.85 is right of 0.8 and holds the last height.
    const auto shifted = curve({{0.2f, 0.5f}, {0.8f, 0.9f}}, 0.5f);
    EXPECT_EQ(shifted->Eval(0.1f), 0.0f);
    EXPECT_NEAR(shifted->Eval(0.85f), 0.9f, 1e-6f) << "past the end knot's x";
}

TEST(Curve, ZeroWidthSegmentIsNeverEvaluated) {
    const auto c = curve({{0, 0}, {0.5f, 0.2f}, {0.5f, 0.9f}, {1, 1}}, 1.0f);
    // t at the shared x lies in the segment that starts at the second of the two knots.
    EXPECT_NEAR(c->Eval(0.5f), 0.9f, 1e-6f);
    // The result is the knot that ends the segment: of the x values 0, 0.5, 0.5, 1 the first one
    // greater than 0.5 has index 3.
    EXPECT_EQ(c->find_closest_eval(0.5f), 3u);
    // Repeated float steps may miss 0.5 itself, which is why the shared x is also checked on its
    // own above.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        const float y = c->Eval(t);
        EXPECT_TRUE(std::isfinite(y) && y >= 0.0f && y <= 1.0f) << t;
    }
}

TEST(Curve, OvershootIsClampedIntoTheSquare) {
    // Both handles of the middle segment come out at height 1.2, so the unclamped curve would
    // reach (1 + 3.6 + 3.6 + 1) / 8 = 1.15 halfway. The exact comparison with 1 below therefore
    // shows the clamp at work.
    const auto c = curve({{0, 0}, {0.3f, 1}, {0.6f, 1}, {1, 0}}, 1.0f);
    float highest = 0.0f;
    for (float t = 0.3f; t < 0.6f; t += 0.005f) highest = std::max(highest, c->Eval(t));
    EXPECT_EQ(highest, 1.0f);
}

TEST(Curve, SolverRefusesFewerThanTwoKnots) {
    // Filled beforehand to show that a refusal also empties the output.
    std::vector<Vector3> first{{9, 9}}, second;
    BezierSpline::Error error;
    const Vector3 one[] = {{0.5f, 0.5f}};
    EXPECT_FALSE(BezierSpline::GetCurveControlPoints(one, first, second, &error));
    EXPECT_EQ(error.message, "At least two knot points required");
    EXPECT_EQ(error.argument, "knots");
    EXPECT_TRUE(first.empty());
    EXPECT_FALSE(BezierSpline::GetCurveControlPoints({}, first, second));

    EXPECT_EQ(CurveSnapshot::create(one, 0.5f), nullptr) << "a record with one point makes no curve";
    EXPECT_EQ(CurveSnapshot::create({}, 0.5f), nullptr);
    const Vector3 bad[] = {{0, 0}, {std::nanf(""), 1}};
    EXPECT_EQ(CurveSnapshot::create(bad, 0.5f), nullptr);
    const Vector3 two[] = {{0, 0}, {1, 1}};
    EXPECT_EQ(CurveSnapshot::create(two, INFINITY), nullptr);

    // With one unknown the system shrinks to 2x = rhs, hence 1.5; the 3.5 of the usual last row
    // does not apply.
    const double rhs[] = {3.0};
    EXPECT_EQ(BezierSpline::GetFirstControlPoints(rhs), std::vector<double>{1.5});
}

TEST(Curve, TridiagonalSolveSatisfiesItsSystem) {
    const std::vector<double> rhs = {1, 5, -2, 7, 3};
    const std::vector<double> x = BezierSpline::GetFirstControlPoints(rhs);
    const std::size_t m = rhs.size();
    // The first row has the coefficients 2 and 1, inner rows 1, 4, 1 and the last row 1 and 3.5.
    EXPECT_NEAR(2 * x[0] + x[1], rhs[0], 1e-12);
    for (std::size_t i = 1; i + 1 < m; ++i) EXPECT_NEAR(x[i - 1] + 4 * x[i] + x[i + 1], rhs[i], 1e-12);
    EXPECT_NEAR(x[m - 2] + 3.5 * x[m - 1], rhs[m - 1], 1e-12);
}

TEST(Curve, ReadersNeverSeeAHalfChangedCurve) {
    // Two curves that differ in every knot: a reader must always evaluate one of them whole.
    const auto low = curve({{0, 0}, {0.5f, 0.1f}, {1, 0.2f}}, 0.5f);
    const auto high = curve({{0, 0.8f}, {0.5f, 0.9f}, {1, 1.0f}}, 0.5f);
    const float lowY = low->Eval(0.3f), highY = high->Eval(0.3f);
    CurveSnapshotSlot slot;
    // Published before any reader starts, since the slot's initial default curve would otherwise
    // be counted as torn.
    slot.publish(low);

    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r)
        readers.emplace_back([&] {
            while (!stop.load()) {
                const float y = slot.Eval(0.3f);
                // Exact comparison is intended: the same snapshot at the same t gives the same
                // float, so any other value means a mixture of curves.
                if (y != lowY && y != highY) ++torn;
            }
        });
    for (int i = 0; i < 20000; ++i) slot.publish(i % 2 ? low : high);
    stop = true;
    // Joining comes before the count is read and before the locals the threads hold by reference
    // go away.
    for (auto& t : readers) t.join();
    EXPECT_EQ(torn.load(), 0);
}

TEST(Curve, SlotStartsWithTheDefaultCurve) {
    CurveSnapshotSlot slot;
    EXPECT_NEAR(slot.Eval(0.25f), 0.203125f, 1e-6f);
}

}  // namespace
}  // namespace morvane
