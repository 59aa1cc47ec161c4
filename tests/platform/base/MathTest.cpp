/*
 * Pins down the conventions of the maths types: left-handed axes with Z forward, angles in
 * degrees, column-major matrices, clip depth from -1 to 1, and which edges count as inside.
 * Results that carry rounding error are compared within a tolerance, and plain equality is kept
 * for values that must come out exact. Degenerate input, such as zero vectors, opposite directions
 * and singular matrices, has a defined result that is checked too.
 */
#include "platform/base/Bounds.h"
#include "platform/base/Mathf.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Plane.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Rect.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

constexpr float kTol = 1e-4f;

// Prints the vector it got when the check fails. The first argument appears several times in the
// expansion, so it should have no side effects.
#define EXPECT_VEC3_NEAR(a, b)                                                     \
    EXPECT_TRUE(Vector3::ApproxEqual((a), (b), kTol)) << "got (" << (a).x << ", " \
                                                      << (a).y << ", " << (a).z << ")"

TEST(Vector3Test, CrossIsLeftHandedAndNormalizedHandlesZero) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::zero.normalized(), Vector3::zero);
    EXPECT_NEAR(Vector3(3, 4, 0).normalized().magnitude(), 1.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right, Vector3::forward), 90.0f, kTol);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, kTol);
    // Slerp turns the direction and blends the length separately: halfway between lengths 1 and 2
    // is 1.5, at 45 degrees between the two axes.
    EXPECT_VEC3_NEAR(Vector3::Slerp(Vector3::forward, Vector3::right * 2.0f, 0.5f),
                     Vector3(1, 0, 1).normalized() * 1.5f);
    EXPECT_VEC3_NEAR(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up), Vector3(1, 0, 3));
}

TEST(QuaternionTest, AxisAngleSlerpFromToAndInverse) {
    const Quaternion q = Quaternion::AngleAxis(90.0f, Vector3::up);
    EXPECT_VEC3_NEAR(q * Vector3::forward, Vector3::right);
    EXPECT_VEC3_NEAR(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_TRUE(Quaternion::ApproxEqual(Quaternion::Slerp(Quaternion::identity, q, 0.5f),
                                        Quaternion::AngleAxis(45.0f, Vector3::up)));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), 90.0f, 1e-3f);

    const Vector3 from = Vector3(1, 2, -1).normalized();
    const Vector3 to = Vector3(-3, 0.5f, 2).normalized();
    EXPECT_VEC3_NEAR(Quaternion::FromToRotation(from, to) * from, to);
    // Opposite vectors have a zero cross product and so no unique axis; a half turn about any
    // perpendicular axis will do, so only the rotated vector is checked.
    EXPECT_VEC3_NEAR(Quaternion::FromToRotation(Vector3::up, Vector3::down) * Vector3::up, Vector3::down);

    float angle;
    Vector3 axis;
    Quaternion::AngleAxis(40.0f, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 40.0f, 1e-3f);
    EXPECT_VEC3_NEAR(axis, Vector3(1, 1, 0).normalized());
}

TEST(QuaternionTest, LookRotationKeepsUpAndSurvivesDegenerateInput) {
    const Vector3 f = Vector3(1, -1, 2).normalized();
    const Quaternion q = Quaternion::LookRotation(f, Vector3::up);
    EXPECT_VEC3_NEAR(q * Vector3::forward, f);
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right, Vector3::up), 0.0f, kTol);  // no roll
    EXPECT_GT((q * Vector3::up).y, 0.0f);
    // A zero direction gives no heading, and the result is the identity instead of NaN.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // With the direction parallel to the up hint the roll is undefined, so the test asks only that
    // forward is right.
    EXPECT_VEC3_NEAR(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up);
}

TEST(QuaternionTest, EulerReadBackReproducesTheRotation) {
    // The steps cover 11 x 11 x 9 = 1089 rotations, including pitches beyond 90 degrees and
    // negative angles.
    for (float x = -170.0f; x <= 170.0f; x += 34.0f)
        for (float y = -350.0f; y <= 350.0f; y += 70.0f)
            for (float z = -180.0f; z <= 180.0f; z += 45.0f) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.eulerAngles();
                SCOPED_TRACE(testing::Message() << x << "," << y << "," << z);
                for (float c : {e.x, e.y, e.z}) {
                    EXPECT_GE(c, 0.0f);
                    EXPECT_LT(c, 360.0f);
                }
                // The angles read back may differ from those fed in, since several triples
                // describe one rotation; the rotations are compared, not the numbers.
                EXPECT_TRUE(Quaternion::ApproxEqual(Quaternion::Euler(e), q, 1e-6f));
            }
    // Straight down: all the turn lands in Y.
    EXPECT_TRUE(Quaternion::ApproxEqual(Quaternion::Euler(Quaternion::Euler(90, 30, 20).eulerAngles()),
                                        Quaternion::Euler(90, 30, 20), 1e-6f));
}

TEST(Matrix4x4Test, TrsInverseAndColumnMajorLayout) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 0.5f, 3});
    EXPECT_EQ(m.data()[12], 1.0f);  // translation in the last column for GL
    EXPECT_EQ(m.data()[13], 2.0f);
    EXPECT_EQ(m.data()[14], 3.0f);
    EXPECT_TRUE(Matrix4x4::ApproxEqual(m * m.inverse(), Matrix4x4::identity));
    const Vector3 p{0.3f, -2, 5};
    // Scale applies first, then rotation, then translation: (0.3, -2, 5) times (2, 0.5, 3) is
    // (0.6, -1, 15), which is turned and then moved by (1, 2, 3).
    EXPECT_VEC3_NEAR(m.MultiplyPoint3x4(p), Vector3(1, 2, 3) + Quaternion::Euler(10, 20, 30) * Vector3(0.6f, -1, 15));
    EXPECT_VEC3_NEAR(m.MultiplyPoint(p), m.MultiplyPoint3x4(p));
    EXPECT_VEC3_NEAR(m.lossyScale(), Vector3(2, 0.5f, 3));
    EXPECT_TRUE(Quaternion::ApproxEqual(m.rotation(), Quaternion::Euler(10, 20, 30), 1e-6f));
    // A scale of zero on one axis cannot be undone; the inverse is then the zero matrix, not
    // infinities.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4Test, ProjectionsMapTheFrustumToClipSpace) {
    // The view looks down negative Z. With 90 degrees of vertical view the half height at distance
    // 1 is 1, and aspect 2 makes the half width 2, so (2, 1, -1) is the upper right corner of the
    // near plane.
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 10.0f);
    EXPECT_VEC3_NEAR(p.MultiplyPoint({0, 0, -1}), Vector3(0, 0, -1));
    EXPECT_VEC3_NEAR(p.MultiplyPoint({0, 0, -10}), Vector3(0, 0, 1));
    EXPECT_VEC3_NEAR(p.MultiplyPoint({2, 1, -1}), Vector3(1, 1, -1));
    const Matrix4x4 o = Matrix4x4::Ortho(0, 1280, 0, 800, -1, 1);
    EXPECT_VEC3_NEAR(o.MultiplyPoint({1280, 800, 0}), Vector3(1, 1, 0));
    EXPECT_VEC3_NEAR(o.MultiplyPoint({0, 0, 0}), Vector3(-1, -1, 0));
}

TEST(BoundsTest, EncapsulateContainsAndRays) {
    // The arguments are centre and size, so the box starts as -1..1 on each axis; taking in x = 3
    // moves only that one face.
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_TRUE(b.Contains({3, 1, 1}));
    EXPECT_FALSE(b.Contains({3.01f, 0, 0}));

    struct Case { Ray ray; std::optional<float> distance; };
    // The first ray meets the face x = -1 after 4 units. The diagonal one reaches the edge (-1,
    // -1) after 4 on both axes, a distance of 4 times root 2, or root 32: distance is in world
    // units although its direction was not given at unit length.
    const Case cases[] = {
        {Ray({-5, 0, 0}, {1, 0, 0}), 4.0f},
        {Ray({0, 0, 0}, {0, 1, 0}), 0.0f},        // from inside
        {Ray({-5, 0, 0}, {-1, 0, 0}), std::nullopt},  // pointing away
        {Ray({-5, 2, 0}, {1, 0, 0}), std::nullopt},   // parallel, outside the slab
        {Ray({-5, -5, 0}, {1, 1, 0}), std::sqrt(32.0f)},
    };
    for (const Case& c : cases) {
        const auto hit = b.IntersectRay(c.ray);
        // Stops at the first mismatch, so that an empty expected distance is not dereferenced
        // below.
        ASSERT_EQ(hit.has_value(), c.distance.has_value());
        if (hit) {
            EXPECT_NEAR(*hit, *c.distance, kTol);
        }
    }
}

TEST(PlaneAndRectTest, RaycastAndContainment) {
    const Plane plane(Vector3::up, {0, 2, 0});
    EXPECT_NEAR(*plane.Raycast(Ray({0, 5, 0}, Vector3::down)), 3.0f, kTol);
    EXPECT_FALSE(plane.Raycast(Ray({0, 5, 0}, Vector3::up)).has_value());
    EXPECT_FALSE(plane.Raycast(Ray({0, 5, 0}, Vector3::right)).has_value());

    // Position and size, so it spans 10..110 by 20..70. The minimum edge belongs to it, the
    // maximum does not, and for that reason a rectangle starting at x = 110 does not overlap.
    const Rect r(10, 20, 100, 50);
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({110, 20}));  // max edge exclusive
    EXPECT_EQ(r.center(), Vector2(60, 45));
    EXPECT_TRUE(r.Overlaps(Rect(100, 60, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(110, 20, 10, 10)));
    EXPECT_EQ(r.PointToNormalized({60, 70}), Vector2(0.5f, 1.0f));  // clamped
}

TEST(MathfTest, EngineRounding) {
    // Ties go to the even neighbour, so 2.5 becomes 2 but 3.5 becomes 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_NEAR(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f, kTol);
    EXPECT_NEAR(Mathf::Repeat(-1.0f, 360.0f), 359.0f, kTol);
    // Past the length the value runs back: 3 is 1 beyond 2, which gives 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    // Equal ends would divide by zero; the result is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
}

}  // namespace
}  // namespace morvane
