/*
 * Exercises coroutine tasks driven by the frame loop. Starting a task runs its body up to the
 * first wait, and later frames resume it when that wait is over. A task may have an owner, a
 * component or a node, and ends for good when that owner is hidden or destroyed. Tests step the
 * fake clock by 0.1 s a frame and watch flags, counters and the task count, which must fall back
 * to zero.
 */
#include "SceneFixture.h"

#include <stdexcept>

namespace morvane {
namespace {

using TaskTest = SceneFixture;

// The flag is held by reference across frames, so it must outlive the task.
Task waitReal(double seconds, bool& done) {
    co_await waitRealSeconds(seconds);
    done = true;
}

TEST_F(TaskTest, RealSecondsWaitEndsOnTime) {
    frame();  // real time 0.1
    bool done = false;
    // The wait is measured from the moment of starting, real time 0.1, and so ends at 0.4.
    const TaskHandle h = FrameLoop::startTask(waitReal(0.3, done));
    EXPECT_TRUE(h.running());
    frame();  // 0.2
    frame();  // 0.3
    EXPECT_FALSE(done);
    frame();  // 0.4: exactly 0.3 s later
    EXPECT_TRUE(done);
    EXPECT_FALSE(h.running());
    EXPECT_EQ(FrameLoop::taskCount(), 0u);
}

Task waitGame(double seconds, bool& done) {
    co_await waitSeconds(seconds);
    done = true;
}

TEST_F(TaskTest, GameSecondsFollowTheTimeScaleRealSecondsDoNot) {
    frame();
    bool game = false, real = false;
    FrameLoop::startTask(waitGame(0.2, game));
    FrameLoop::startTask(waitReal(0.2, real));
    // Scale 0 freezes game time: two frames add 0.2 s of real time and none of game time. After
    // the scale returns to 1, the game wait still needs its full two frames.
    Clock::main().setTimeScale(0.0f);
    frame();
    frame();
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    Clock::main().setTimeScale(1.0f);
    frame();
    EXPECT_FALSE(game);
    frame();
    EXPECT_TRUE(game);
}

TEST_F(TaskTest, ZeroWaitsStillLastOneFrame) {
    bool done = false;
    FrameLoop::startTask(waitGame(0.0, done));
    // Even a wait of zero suspends the task, so nothing after it runs inside startTask.
    EXPECT_FALSE(done);
    frame();
    EXPECT_TRUE(done);
}

class Ticker : public Cloneable<Ticker> {
public:
    int ticks = 0;
    bool finished = false;
    TaskHandle handle;

protected:
    void start() override { handle = startTask(run()); }

private:
    Task run() {
        // Never finishes by itself; only the loss of its owner can end it.
        for (;;) {
            ++ticks;
            co_await nextFrame();
        }
    }
};

TEST_F(TaskTest, TaskStopsWhenItsOwnerIsHidden) {
    Node& root = Node::create("root");
    Ticker& t = Node::create("owner", &root).addComponent<Ticker>();
    frame();
    frame();
    // One tick when start launches the task in the first frame, and one when it resumes in the
    // second.
    EXPECT_EQ(t.ticks, 2);
    root.setActive(false);  // an ancestor hides the owner
    EXPECT_FALSE(t.handle.running());
    root.setActive(true);   // showing again does not bring it back
    // start does not run again on reactivation, so no new task replaces the stopped one.
    frame();
    EXPECT_EQ(t.ticks, 2);
    EXPECT_EQ(FrameLoop::taskCount(), 0u);
}

TEST_F(TaskTest, TaskStopsWhenItsOwnerIsDestroyed) {
    Node& owner = Node::create("owner");
    Ticker& t = owner.addComponent<Ticker>();
    frame();
    const TaskHandle h = t.handle;
    t.destroy();
    EXPECT_FALSE(h.running());

    Node& other = Node::create("other");
    int ticks = 0;
    FrameLoop::startTask([](int& n) -> Task {
        for (;;) {
            ++n;
            co_await nextFrame();
        }
    }(ticks), &other);
    other.destroy();
    frame();
    // The single tick comes from startTask running the body at once; the owner was gone before the
    // frame could resume it.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(FrameLoop::taskCount(), 0u);

    Node& hidden = Node::create("hidden");
    hidden.setActive(false);
    bool ran = false;
    EXPECT_FALSE(FrameLoop::startTask(waitGame(0.0, ran), &hidden).running());  // refused
}

class SelfHider : public Cloneable<SelfHider> {
public:
    int steps = 0;

protected:
    void start() override { startTask(run()); }

private:
    Task run() {
        co_await nextFrame();
        ++steps;
        node().setActive(false);  // the task ends at its next wait
        // Hiding the owner does not cut off code already running, so this step still counts and
        // the one after the next wait does not.
        ++steps;
        co_await nextFrame();
        ++steps;
    }
};

TEST_F(TaskTest, TaskHidingItsOwnOwnerEndsAtItsNextWait) {
    Node& n = Node::create("n");
    SelfHider& s = n.addComponent<SelfHider>();
    frame();
    frame();
    n.setActive(true);
    frame();
    EXPECT_EQ(s.steps, 2);
    EXPECT_EQ(FrameLoop::taskCount(), 0u);
}

Task inner(std::vector<std::string>& log) {
    log.push_back("inner.begin");
    co_await nextFrame();
    log.push_back("inner.end");
}

Task outer(std::vector<std::string>& log) {
    log.push_back("outer.begin");
    co_await inner(log);
    log.push_back("outer.after");
    // Four entries exist when this wait begins, so the task stays here until the test pushes a
    // fifth.
    co_await waitUntil([&log] { return log.size() >= 5; });
    log.push_back("outer.end");
}

TEST_F(TaskTest, AwaitedTasksRunInsideAndConditionsArePolled) {
    FrameLoop::startTask(outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer.begin", "inner.begin"}));
    frame();
    // When inner finishes, outer goes on in the same frame, with no extra frame for the return.
    EXPECT_EQ(log, (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end", "outer.after"}));
    log.push_back("go");
    frame();
    EXPECT_EQ(log.back(), "outer.end");
}

Task throwsLater(bool& after) {
    // Waiting first makes the exception arise while a frame is running, not inside startTask.
    co_await nextFrame();
    throw std::runtime_error("task failed");
    after = true;
}

Task awaitsThrower(bool& after, bool& outerAfter) {
    co_await throwsLater(after);
    outerAfter = true;
}

TEST_F(TaskTest, ThrowingTaskIsLoggedAndEndsItsChain) {
    std::vector<std::string> errors;
    const ListenerId id = Log::messageReceived().add([&](const LogMessage& m) { errors.push_back(m.message); });
    bool after = false, outerAfter = false;
    FrameLoop::startTask(awaitsThrower(after, outerAfter));
    frame();
    frame();
    Log::messageReceived().remove(id);
    // The error passes through both tasks yet is logged once, and neither continues past the point
    // of failure.
    EXPECT_EQ(errors, (std::vector<std::string>{"task failed"}));
    EXPECT_FALSE(after);
    EXPECT_FALSE(outerAfter);
    EXPECT_EQ(FrameLoop::taskCount(), 0u);
}

TEST_F(TaskTest, StoppedTaskDoesNotResume) {
    bool done = false;
    // The wait is shorter than one frame, so without the stop the task would finish in the frame
    // below.
    const TaskHandle h = FrameLoop::startTask(waitGame(0.05, done));
    h.stop();
    h.stop();
    frame();
    EXPECT_FALSE(done);
    EXPECT_FALSE(h.running());
}

}  // namespace
}  // namespace morvane
