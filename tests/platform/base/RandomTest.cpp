/*
 * Checks that a seed fixes the sequence, and that ranges, sphere points and the spread of values
 * keep their limits.
 */
#include "platform/base/Random.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t va = a.nextUInt();
        EXPECT_EQ(va, b.nextUInt());
        differs |= va != c.nextUInt();
    }
    EXPECT_TRUE(differs);

    Random r(7);
    int hits[5] = {};
    for (int i = 0; i < 5000; ++i) {
        // Integer ranges leave out the upper end, so v + 2 runs from 0 to 4 and fits hits.
        const int v = r.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        ++hits[v + 2];
        // Float ranges accept their ends in either order.
        const float f = r.range(1.0f, -1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        ASSERT_LE(r.insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(r.onUnitSphere().magnitude(), 1.0f, 1e-5f);
    }
    for (int h : hits) EXPECT_GT(h, 800);  // every value comes up about 1000 times
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 1), 5);
}

}  // namespace
}  // namespace morvane
