/*
 * Checks what a subscriber of the log receives: level, text and stack trace, and on which thread a
 * message reaches it.
 */
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace morvane {
namespace {

class LogTest : public testing::Test {
protected:
    void SetUp() override {
        previousEcho_ = Log::echoLevel();
        // The echo level is shared by the whole process, so the old one is kept and put back in
        // TearDown.
        Log::setEchoLevel(LogLevel::Exception);
        id_ = Log::messageReceived().add([this](const LogMessage& m) { got_.push_back(m); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        Log::messageReceived().remove(id_);
        Log::setEchoLevel(previousEcho_);
    }
    std::vector<LogMessage> got_;
    ListenerId id_ = 0;
    LogLevel previousEcho_ = LogLevel::Info;
};

TEST_F(LogTest, SubscribersGetLevelsMessagesAndErrorStacks) {
    Log::info("hello");
    Log::error("broken");
    Log::exception(std::runtime_error("thrown"));
    ASSERT_EQ(got_.size(), 3u);
    EXPECT_EQ(got_[0].level, LogLevel::Info);
    EXPECT_EQ(got_[0].message, "hello");
    EXPECT_TRUE(got_[0].stackTrace.empty());
    EXPECT_EQ(got_[1].level, LogLevel::Error);
    EXPECT_FALSE(got_[1].stackTrace.empty());
    EXPECT_EQ(got_[2].level, LogLevel::Exception);
    EXPECT_EQ(got_[2].message, "thrown");
}

TEST_F(LogTest, OtherThreadsAreDeliveredOnTheMainThread) {
    std::thread worker([] { Log::warning("from worker"); });
    // Joining first gives the empty check its meaning: the message has been logged by then and is
    // waiting for dispatchPending.
    worker.join();
    EXPECT_TRUE(got_.empty());
    Log::dispatchPending();
    ASSERT_EQ(got_.size(), 1u);
    EXPECT_EQ(got_[0].message, "from worker");
}

}  // namespace
}  // namespace morvane
