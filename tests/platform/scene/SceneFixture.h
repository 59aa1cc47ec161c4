#pragma once

#include "platform/base/Log.h"
#include "platform/base/TimeSource.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace morvane {

/// Fresh scene on a fake clock; frames advance by `step` seconds.
class SceneFixture : public testing::Test {
protected:
    void SetUp() override {
        Log::setEchoLevel(LogLevel::Exception);
        FrameLoop::reset(clock_);
    }
    void TearDown() override { FrameLoop::reset(); }

    void frame(double step = 0.1) {
        clock_->advance(step);
        FrameLoop::runFrame();
    }

    std::shared_ptr<FakeTimeSource> clock_ = std::make_shared<FakeTimeSource>();
    /// Hook log of Recorders; a member so that it outlives the scene cleared in TearDown.
    std::vector<std::string> log;
};

/// Writes "<name>.<hook>" into a shared list for every hook it gets.
class Recorder : public Cloneable<Recorder> {
public:
    Recorder(std::vector<std::string>& log, std::string name, int early = UpdateOrder::Default, int late = UpdateOrder::Default)
        : log_(&log), name_(std::move(name)), early_(early), late_(late) {}

    int updateOrder() const override { return early_; }
    int lateUpdateOrder() const override { return late_; }

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onTransformParentChanged() override { note("parentChanged"); }
    void onTransformChildrenChanged() override { note("childrenChanged"); }

private:
    void note(const char* hook) { log_->push_back(name_ + "." + hook); }
    std::vector<std::string>* log_;
    std::string name_;
    int early_;
    int late_;
};

}  // namespace morvane
