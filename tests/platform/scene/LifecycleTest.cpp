/*
 * Pins when component hooks run, using Recorders that write each call into the fixture's log.
 * Adding a component to an active node, or activating its tree, runs awake and onEnable at once,
 * while start waits for the next frame and precedes the first update. Within a frame the update
 * pass comes before the late pass, and order slots sort each one. The tests clear the log between
 * steps so that each comparison covers one stage.
 */
#include "SceneFixture.h"

namespace morvane {
namespace {

using LifecycleTest = SceneFixture;
using Log_ = std::vector<std::string>;

TEST_F(LifecycleTest, ActivatingAHiddenTreeRunsFirstFrameHooksOnce) {
    Node& root = Node::create("root");
    root.setActive(false);
    Node& child = Node::create("child", &root);
    child.addComponent<Recorder>(log, "c");
    frame();
    EXPECT_TRUE(log.empty());  // nothing runs on a hidden tree, not even awake

    root.setActive(true);
    EXPECT_EQ(log, (Log_{"c.awake", "c.onEnable"}));
    log.clear();
    frame();
    EXPECT_EQ(log, (Log_{"c.start", "c.update", "c.lateUpdate"}));
    log.clear();

    // Hiding and showing again repeats only the disable and enable pair; awake and start have
    // already had their single run.
    root.setActive(false);
    root.setActive(true);
    frame();
    EXPECT_EQ(log, (Log_{"c.onDisable", "c.onEnable", "c.update", "c.lateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    Node& n = Node::create("n");
    Recorder& r = n.addComponent<Recorder>(log, "r");
    // The component was enabled when added, so awake and onEnable have already run; disabling it
    // before the first frame holds back start.
    r.setEnabled(false);
    frame();
    EXPECT_EQ(log, (Log_{"r.awake", "r.onEnable", "r.onDisable"}));
    log.clear();
    Node& hidden = Node::create("hidden");
    hidden.setActive(false);
    Recorder& h = hidden.addComponent<Recorder>(log, "h");
    // Disabled before its tree is first shown, so activation brings awake alone and onEnable waits
    // for setEnabled.
    h.setEnabled(false);
    hidden.setActive(true);
    frame();
    EXPECT_EQ(log, (Log_{"h.awake"}));
    log.clear();
    h.setEnabled(true);
    EXPECT_TRUE(h.isActiveAndEnabled());
    frame();
    EXPECT_EQ(log, (Log_{"h.onEnable", "h.start", "h.update", "h.lateUpdate"}));
}

TEST_F(LifecycleTest, OrderSlotsFixThePasses) {
    Node& n = Node::create("n");
    // Created in scrambled order: the slots, not creation, decide.
    n.addComponent<Recorder>(log, "renderer", UpdateOrder::Default, UpdateOrder::Renderer);
    n.addComponent<Recorder>(log, "popups", UpdateOrder::Default, UpdateOrder::BeforeInputReset);
    n.addComponent<Recorder>(log, "input", UpdateOrder::Input, UpdateOrder::InputReset);
    // Uses up awake, onEnable and start so the next frame shows only the passes.
    frame();
    log.clear();
    // The log is a parameter, not a capture: the coroutine keeps its parameters, while a capture
    // would die with the temporary lambda.
    FrameLoop::startTask([](Log_& l) -> Task {
        co_await nextFrame();
        l.push_back("task.nextFrame");
        co_await endOfFrame();
        l.push_back("task.endOfFrame");
    }(log));
    frame();
    // Renderer and popups share the default update slot and run in the order added; their late
    // slots then separate them.
    EXPECT_EQ(log, (Log_{"input.update", "renderer.update", "popups.update", "task.nextFrame", "popups.lateUpdate",
                         "input.lateUpdate", "renderer.lateUpdate", "task.endOfFrame"}));
}

class Spawner : public Cloneable<Spawner> {
public:
    explicit Spawner(Log_& log) : log_(&log) {}

protected:
    void update() override {
        // update comes round every frame, so the flag limits this to one added component.
        if (!spawned_) {
            spawned_ = true;
            node().addComponent<Recorder>(*log_, "late");
        }
    }

private:
    Log_* log_;
    bool spawned_ = false;
};

TEST_F(LifecycleTest, ComponentAddedDuringAPassJoinsNextFrame) {
    Node::create("n").addComponent<Spawner>(log);
    frame();
    EXPECT_EQ(log, (Log_{"late.awake", "late.onEnable"}));  // no lateUpdate before its start
    log.clear();
    frame();
    EXPECT_EQ(log, (Log_{"late.start", "late.update", "late.lateUpdate"}));
}

class Thrower : public Cloneable<Thrower> {
protected:
    void update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AThrowingHookIsLoggedAndOthersStillRun) {
    std::vector<std::string> errors;
    // The listener refers to a local vector, so it must be removed before the test returns.
    const ListenerId id = Log::messageReceived().add([&](const LogMessage& m) { errors.push_back(m.message); });
    Node& n = Node::create("n");
    n.addComponent<Thrower>();
    n.addComponent<Recorder>(log, "r");
    frame();
    Log::messageReceived().remove(id);
    EXPECT_EQ(errors, (std::vector<std::string>{"boom"}));
    // The Recorder was added after the Thrower, so reaching its late update shows that the
    // exception stopped neither the pass nor the frame.
    EXPECT_EQ(log.back(), "r.lateUpdate");
}

}  // namespace
}  // namespace morvane
