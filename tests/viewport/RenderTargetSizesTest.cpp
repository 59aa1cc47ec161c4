/*
 * Checks the pure size calculation against a table, without a window or GL: a screen size and a
 * scale go in, and the sides of the normal and low targets come out together with the text shown
 * for them.
 */
#include "viewport/RenderTargetSizes.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

struct SizeCase {
    int screenWidth, screenHeight;
    float resolution;
    int normalWidth, normalHeight, lowWidth, lowHeight;
    const char* readout;
};

TEST(RenderTargetSizes, EachSideRoundsItsOwnProductHalvesToEven) {
    const SizeCase cases[] = {
        {1080, 2340, 0.75f, 810, 1755, 405, 878, "810x1755"},  // 877.5 rounds to the even 878
        {1080, 2340, 1.0f, 1080, 2340, 540, 1170, "1080x2340"},
        {5, 7, 0.5f, 2, 4, 1, 2, "2x4"},                       // 2.5 -> 2, 3.5 -> 4, 1.25 -> 1, 1.75 -> 2
        {1281, 801, 1.0f, 1281, 801, 640, 400, "1281x801"},    // 640.5 -> 640, 400.5 -> 400
        {0, -3, 1.0f, 1, 1, 1, 1, "1x1"},                      // no screen yet: never an empty target
        {3, 3, 0.1f, 1, 1, 1, 1, "1x1"},
    };
    // The last table row covers a side lost to rounding: 3 x 0.1 = 0.3 rounds to 0 and is raised
    // to 1.
    for (const SizeCase& c : cases) {
        const RenderTargetSizes sizes = RenderTargetSizes::compute(c.screenWidth, c.screenHeight, c.resolution);
        SCOPED_TRACE(c.readout);
        EXPECT_EQ(sizes.normalWidth, c.normalWidth);
        EXPECT_EQ(sizes.normalHeight, c.normalHeight);
        EXPECT_EQ(sizes.lowWidth, c.lowWidth);
        EXPECT_EQ(sizes.lowHeight, c.lowHeight);
        EXPECT_EQ(sizes.readout(), c.readout);
        // The stored screen sides are raised to at least 1 too, so an input of 0 x -3 can be used
        // for divisions such as an aspect ratio.
        EXPECT_GE(sizes.screenWidth, 1);
        EXPECT_GE(sizes.screenHeight, 1);
    }
}

}  // namespace
}  // namespace morvane
