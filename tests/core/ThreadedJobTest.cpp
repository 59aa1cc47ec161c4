// The job base on its own: frames are advanced on the main clock by hand, so this file builds
// without the scene and runs under ThreadSanitizer too (target morvane_tsan_jobs).

#include "core/ThreadedJob.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

namespace morvane {
namespace {

using State = ThreadedJob::State;
using namespace std::chrono_literals;

void nextFrame() { Clock::main().beginFrame(); }

/// Polls once per frame, as owners do, until the run no longer reads Running (or 10 s pass).
State pollUntilEnded(const ThreadedJob& job) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (;;) {
        nextFrame();
        const State s = job.state();
        if (s != State::Running || std::chrono::steady_clock::now() > deadline) return s;
        std::this_thread::sleep_for(1ms);
    }
}

/// Sums its input; can be told to throw or to wait for a stop request.
class SumJob final : public ThreadedJob {
public:
    // Inputs.
    std::vector<int> values;
    bool fail = false;
    std::atomic<bool> waitForStop{false};
    // Outputs.
    long long sum = 0;
    std::vector<int> doubled;
    // Test probes.
    std::atomic<bool> finished{false};
    std::atomic<int> runs{0};

protected:
    void ThreadFunction(std::stop_token stop) override {
        ++runs;
        doubled.clear();
        sum = 0;
        while (waitForStop && !stop.stop_requested()) std::this_thread::sleep_for(1ms);
        if (fail) {
            finished = true;
            throw std::runtime_error("out of clay");
        }
        for (int v : values) {
            sum += v;
            doubled.push_back(2 * v);
        }
        finished = true;
    }
};

class ThreadedJobTest : public testing::Test {
protected:
    void SetUp() override {
        Log::setEchoLevel(LogLevel::Exception);
        nextFrame();
    }
};

TEST_F(ThreadedJobTest, NotStartedUntilStart) {
    SumJob job;
    EXPECT_EQ(job.state(), State::NotStarted);
    EXPECT_TRUE(job.error().empty());
    job.Abort();  // harmless
    EXPECT_EQ(job.state(), State::NotStarted);
}

TEST_F(ThreadedJobTest, AJobThatReturnsAtOnceIsSeenEndedAtTheNextPollNotInTheFrameOfStart) {
    auto job = makeJob<SumJob>();
    job->Start();
    while (!job->finished) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(job->state(), State::Running) << "the frame of Start never sees the end";
    EXPECT_EQ(pollUntilEnded(*job), State::Done);
}

TEST_F(ThreadedJobTest, OutputsWrittenByTheThreadAreComplete) {
    auto job = makeJob<SumJob>();
    job->values.resize(200000);
    std::iota(job->values.begin(), job->values.end(), 1);
    job->Start();
    ASSERT_EQ(pollUntilEnded(*job), State::Done);
    EXPECT_EQ(job->sum, 200000LL * 200001LL / 2);
    ASSERT_EQ(job->doubled.size(), 200000u);
    EXPECT_EQ(job->doubled.back(), 400000);
}

TEST_F(ThreadedJobTest, AThrowingJobFailsWithItsMessageAndTheNextRunStartsClean) {
    auto job = makeJob<SumJob>();
    job->fail = true;
    job->Start();
    ASSERT_EQ(pollUntilEnded(*job), State::Failed);
    EXPECT_EQ(job->error(), "out of clay");

    job->fail = false;
    job->values = {1, 2, 3};
    job->Start();
    EXPECT_TRUE(job->error().empty()) << "a fresh run does not report the last run's failure";
    ASSERT_EQ(pollUntilEnded(*job), State::Done);
    EXPECT_EQ(job->sum, 6);
    EXPECT_TRUE(job->error().empty());
}

TEST_F(ThreadedJobTest, JoinGivesTheOutcomeInTheFrameOfStart) {
    auto job = makeJob<SumJob>();
    job->values = {4, 5};
    job->Start();
    job->Join();
    EXPECT_EQ(job->state(), State::Done);
    EXPECT_EQ(job->sum, 9);
}

TEST_F(ThreadedJobTest, AbortIsCooperativeAndTheAbortedRunIsNeverReportedDone) {
    auto job = makeJob<SumJob>();
    job->waitForStop = true;
    job->values = {1};
    job->Start();
    nextFrame();
    EXPECT_EQ(job->state(), State::Running);
    job->Abort();
    EXPECT_EQ(job->state(), State::Aborted) << "stale at once";
    while (!job->finished) std::this_thread::sleep_for(1ms);  // the thread saw the request
    nextFrame();
    EXPECT_EQ(job->state(), State::Aborted) << "ending after the stop does not make it Done";
    EXPECT_TRUE(job->error().empty());
}

TEST_F(ThreadedJobTest, RestartAfterAbortLeavesOnlyTheNewRun) {
    auto job = makeJob<SumJob>();
    job->waitForStop = true;
    job->Start();
    nextFrame();
    job->Abort();
    job->Join();  // the aborted thread may still read the inputs until it has ended
    job->waitForStop = false;
    job->values = {10, 20};
    job->Start();
    EXPECT_EQ(job->state(), State::Running) << "a fresh run, not the aborted one";
    ASSERT_EQ(pollUntilEnded(*job), State::Done);
    EXPECT_EQ(job->runs, 2);
    EXPECT_EQ(job->sum, 30);
}

TEST_F(ThreadedJobTest, DestroyingARunningJobStopsAndJoinsItsThread) {
    auto job = makeJob<SumJob>();
    job->waitForStop = true;
    job->values.assign(1000, 1);
    job->Start();
    job.reset();  // would hang without the stop request, or race with freed fields without the join
    SUCCEED();
}

}  // namespace
}  // namespace morvane
