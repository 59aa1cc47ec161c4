#include "platform/base/Clock.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(ClockTest, FakeSourceDrivesDeltasGameTimeAndCaps) {
    auto fake = std::make_shared<FakeTimeSource>();
    fake->advance(5.0);  // the clock counts from its own start
    Clock clock(fake);
    clock.beginFrame();
    EXPECT_EQ(clock.frameCount(), 1);
    EXPECT_EQ(clock.deltaTime(), 0.0f);

    fake->advance(0.25);
    clock.beginFrame();
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(clock.time(), 0.25);

    clock.setTimeScale(0.5f);
    fake->advance(0.25);
    clock.beginFrame();
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(clock.time(), 0.375);
    EXPECT_DOUBLE_EQ(clock.unscaledTime(), 0.5);

    clock.setTimeScale(1.0f);
    fake->advance(10.0);  // a stall: game time moves by the cap only
    clock.beginFrame();
    EXPECT_FLOAT_EQ(clock.deltaTime(), clock.maximumDeltaTime());
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 10.0f);

    fake->advance(0.5);
    EXPECT_DOUBLE_EQ(clock.realtimeSinceStartup(), 11.0);  // live, between frames too
    EXPECT_DOUBLE_EQ(clock.unscaledTime(), 10.5);
}

}  // namespace
}  // namespace morvane
