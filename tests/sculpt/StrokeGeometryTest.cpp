// Sample spacing, lazy stroke, symmetry copies and the pass strength, as tables.

#include "sculpt/StrokeSamples.h"
#include "sculpt/StrokeStrength.h"
#include "sculpt/SymmetryCopies.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvane {
namespace {

void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

struct SampleCase {
    const char* name;
    float distance;  // in steps
    bool onePerFrame;
    std::vector<float> expected;  // sample offsets from the previous point, in steps
};

TEST(StrokeSamples, SamplesFallWholeStepsFromThePreviousPoint) {
    const float step = sampleStep(0.5f, 0.1f);  // 2 x radius x spacing
    EXPECT_FLOAT_EQ(step, 0.1f);
    const SampleCase cases[] = {
        {"below_one_step", 0.9f, false, {}},
        {"one_step", 1.0f, false, {0}},
        // floor(2.5) = 2 samples: at the previous point and one step on; the half step left is
        // measured again from the new point in the next frame.
        {"two_and_a_half_steps", 2.5f, false, {0, 1}},
        {"four_steps", 4.0f, false, {0, 1, 2, 3}},
        {"one_per_frame_far", 7.3f, true, {7.3f}},
        {"one_per_frame_near", 0.2f, true, {0.2f}},
    };
    const Vector3 previous{1, 2, 3};
    const Vector3 dir = Vector3(1, 0, 1).normalized();
    for (const SampleCase& c : cases) {
        const Vector3 last = previous + dir * (c.distance * step);
        const auto samples = strokeSamples(previous, last, step, c.distance * step, c.onePerFrame);
        ASSERT_EQ(samples.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < samples.size(); ++i)
            expectNear(samples[i], previous + dir * (c.expected[i] * step));
    }
    EXPECT_TRUE(strokeSamples(previous, previous, 0.0f, 0.0f, false).empty());
}

TEST(StrokeSamples, LazyPointFollowsOnTheRope) {
    const Vector3 lazy{0, 0, 0};
    // Closer than the rope: stays.
    expectNear(lazyStep(lazy, {0.5f, 0, 0}, 1.0f, 1.0f), lazy);
    // Factor 1: exactly one rope length behind the hit.
    expectNear(lazyStep(lazy, {3, 0, 0}, 1.0f, 1.0f), {2, 0, 0});
    // Factor 0.5: half way there; factor 0: never moves.
    expectNear(lazyStep(lazy, {3, 0, 0}, 1.0f, 0.5f), {1, 0, 0});
    expectNear(lazyStep(lazy, {3, 0, 0}, 1.0f, 0.0f), lazy);
}

TEST(SymmetryCopies, MirrorThroughPivotOrWorldOrigin) {
    const Vector3 pivot{5, 0, 0};
    // Object mode: the object's X plane through its pivot.
    auto object = symmetryCopies({1, 0, 0}, Vector3::right, 2, false, false, pivot);
    ASSERT_EQ(object.size(), 2u);
    expectNear(object[1], {-1, 0, 0});
    // World mode, unrotated object at (5, 0, 0): the world's X plane, in the object frame.
    auto world = symmetryCopies({1, 0, 0}, Vector3::right, 2, false, true, pivot);
    expectNear(world[1], {-11, 0, 0});
    // No symmetry: the point alone.
    EXPECT_EQ(symmetryCopies({1, 2, 3}, Vector3::right, 1, false, false, pivot).size(), 1u);
    expectNear(Vector3::Reflect({1, 2, 3}, Vector3::up), {1, -2, 3});
}

TEST(SymmetryCopies, RadialCopiesTurnAboutTheAxis) {
    const auto copies = symmetryCopies({1, 0, 0}, Vector3::up, 4, true, false, {});
    ASSERT_EQ(copies.size(), 4u);
    const Vector3 expected[] = {{1, 0, 0},
                                Quaternion::Euler(0, 90, 0) * Vector3(1, 0, 0),
                                Quaternion::Euler(0, 180, 0) * Vector3(1, 0, 0),
                                Quaternion::Euler(0, 270, 0) * Vector3(1, 0, 0)};
    for (int i = 0; i < 4; ++i) expectNear(copies[std::size_t(i)], expected[i]);
    // In the engine's frame a turn of 90 degrees about +Y takes +X to -Z.
    expectNear(copies[1], {0, 0, -1});
    expectNear(copies[2], {-1, 0, 0});
}

TEST(StrokeStrength, SpacingAdjustedAndOnePerFrame) {
    struct Case {
        bool adjusted, onePerFrame;
        float expected;
    };
    const Case cases[] = {{true, false, 0.15f}, {false, false, 0.75f}, {true, true, 0.225f}, {false, true, 0.225f}};
    for (const Case& c : cases) EXPECT_NEAR(passStrength(c.adjusted, c.onePerFrame, 10.0f, 0.5f), c.expected, 1e-6f);
}

}  // namespace
}  // namespace morvane
