// Large arrays and objects handed over are freed on another thread; small arrays at once.

#include "platform/base/BackgroundRelease.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace morvane {
namespace {

// Notes the thread that destroys the first probe; one megabyte of probes is "large".
std::atomic<std::thread::id> destroyedOn;

struct Probe {
    ~Probe() {
        std::thread::id none;
        destroyedOn.compare_exchange_strong(none, std::this_thread::get_id());
    }
    char padding[64];
};

std::thread::id destroyingThread(auto&& handOver) {
    destroyedOn = std::thread::id();
    handOver();
    BackgroundRelease::drain();
    return destroyedOn.load();
}

TEST(BackgroundRelease, LargeArraysAndObjectsAreFreedElsewhereSmallOnesAtOnce) {
    const std::size_t large = BackgroundRelease::kMinimumBytes / sizeof(Probe);
    const auto here = std::this_thread::get_id();

    std::vector<Probe> big(large);
    EXPECT_NE(destroyingThread([&] { BackgroundRelease::take(big); }), here);
    EXPECT_TRUE(big.empty());
    EXPECT_EQ(big.capacity(), 0u);

    std::vector<Probe> small(large - 1);
    EXPECT_EQ(destroyingThread([&] { BackgroundRelease::take(small); }), here);
    EXPECT_EQ(small.capacity(), 0u);

    auto object = std::make_unique<Probe>();
    EXPECT_NE(destroyingThread([&] { BackgroundRelease::take(std::move(object)); }), here);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace morvane
