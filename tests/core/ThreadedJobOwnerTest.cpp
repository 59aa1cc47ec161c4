/*
 * Runs jobs on real threads through ThreadedJobOwner::run and checks what the owning component
 * sees: the done and failure callbacks, the waiting screen and the toasts. JobOwner starts the run
 * as a task, and framesUntil advances frames while sleeping, so that the worker gets real time and
 * the task gets polled. Inputs are set before the run, and output is read only after done has been
 * counted.
 */
#include "FeedbackTestSupport.h"

#include "core/ThreadedJob.h"
#include "core/ThreadedJobOwner.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace morvane {
namespace {

using test::FeedbackTest;
using namespace std::chrono_literals;

/// Doubles its input; throws when asked; can be held until released.
class DoubleJob final : public ThreadedJob {
public:
    int input = 0;
    int output = 0;
    bool fail = false;
    // Atomic because a test clears it while the worker is polling it; the plain fields are written
    // only when no run is in progress.
    std::atomic<bool> hold{false};

protected:
    void ThreadFunction(std::stop_token stop) override {
        while (hold && !stop.stop_requested()) std::this_thread::sleep_for(1ms);
        // Thrown before output is written, so a failed run leaves the earlier output in place.
        if (fail) throw std::runtime_error("mesh too large");
        output = input * 2;
    }
};

/// A component that owns a job and runs it through the owner protocol.
class JobOwner : public Component {
public:
    JobPtr<DoubleJob> job = makeJob<DoubleJob>();
    std::string waitingText = "@subdividing";
    int done = 0;
    std::string failure;
    std::int64_t doneFrame = -1;

    void run() {
        // The braces hold the waiting text, the done callback and the failure callback, in that
        // order.
        startTask(ThreadedJobOwner::run(*job, {waitingText,
                                               [this] {
                                                   ++done;
                                                   doneFrame = Clock::main().frameCount();
                                               },
                                               [this](const std::string& error) { failure = error; }}));
    }
};

class ThreadedJobOwnerTest : public FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        test::toastHolder(*canvas);
        frame();
    }
    /// Frames until `condition` holds (real time passes so the job's thread can run).
    template <class F>
    bool framesUntil(F condition) {
        // At most 2000 rounds of at least 1 ms each, so a stuck job fails the test instead of
        // hanging it. The check after the loop still counts the last frame.
        for (int i = 0; i < 2000; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(1ms);
            frame();
        }
        return condition();
    }
};

TEST_F(ThreadedJobOwnerTest, ResultsAreReadOnTheMainThreadAfterTheEndUnderTheWaitingScreen) {
    auto& owner = Node::create("owner").addComponent<JobOwner>();
    owner.job->input = 21;
    const std::int64_t startFrame = Clock::main().frameCount();
    owner.run();
    EXPECT_TRUE(WaitingScreen::isOn());
    // The owner passed the key "@subdividing"; the screen shows its translated text.
    EXPECT_EQ(WaitingScreen::label(), "Subdividing...");
    ASSERT_TRUE(framesUntil([&] { return owner.done == 1; }));
    EXPECT_GT(owner.doneFrame, startFrame) << "never in the frame of Start";
    EXPECT_EQ(owner.job->output, 42);
    EXPECT_FALSE(WaitingScreen::isOn());
    EXPECT_TRUE(popMessage::openToasts().empty());
}

TEST_F(ThreadedJobOwnerTest, AJobThatThrowsIsReportedAndTheAppLivesOn) {
    auto& owner = Node::create("owner").addComponent<JobOwner>();
    owner.job->fail = true;
    owner.run();
    ASSERT_TRUE(framesUntil([&] { return !owner.failure.empty(); }));
    EXPECT_EQ(owner.failure, "mesh too large");
    EXPECT_EQ(owner.done, 0);
    EXPECT_FALSE(WaitingScreen::isOn());
    const auto toasts = popMessage::openToasts();
    ASSERT_EQ(toasts.size(), 1u);
    const auto* toast = toasts.front()->getComponent<popMessageInstance>();
    EXPECT_EQ(toast->message, "Failed: mesh too large");
    EXPECT_EQ(toast->type_, popMessage::type::error);

    owner.job->fail = false;  // and the same job runs again
    owner.job->input = 5;
    owner.run();
    // failure still holds the first run's message, so the second run can only be recognised by
    // done.
    ASSERT_TRUE(framesUntil([&] { return owner.done == 1; }));
    EXPECT_EQ(owner.job->output, 10);
}

TEST_F(ThreadedJobOwnerTest, TheBusyFlagStaysUpUntilTheLastOfTwoJobsEnds) {
    auto& quick = Node::create("quick").addComponent<JobOwner>();
    auto& slow = Node::create("slow").addComponent<JobOwner>();
    slow.job->hold = true;
    slow.waitingText = "@exporting";
    slow.run();
    // The held job starts first, so quick ends while slow is running. The screen must then stay up
    // with the slow job's text, not go down with the job that ended.
    quick.run();
    ASSERT_TRUE(framesUntil([&] { return quick.done == 1; }));
    EXPECT_TRUE(WaitingScreen::isOn()) << "the slow job still runs";
    EXPECT_EQ(WaitingScreen::label(), "Exporting...");
    slow.job->hold = false;
    ASSERT_TRUE(framesUntil([&] { return slow.done == 1; }));
    EXPECT_FALSE(WaitingScreen::isOn());
}

TEST_F(ThreadedJobOwnerTest, HidingTheOwnerAbortsTheJobAndReleasesTheWaitingScreen) {
    Node& node = Node::create("owner");
    auto& owner = node.addComponent<JobOwner>();
    owner.job->hold = true;
    owner.run();
    frame();
    EXPECT_TRUE(WaitingScreen::isOn());
    // Takes effect at once: the screen and the job's state are checked with no frame in between.
    node.setActive(false);
    EXPECT_FALSE(WaitingScreen::isOn());
    EXPECT_EQ(owner.job->state(), ThreadedJob::State::Aborted);
    owner.job->Join();  // the thread saw the stop request
    EXPECT_EQ(owner.done, 0);
}

}  // namespace
}  // namespace morvane
