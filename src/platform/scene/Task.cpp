/*
 * Links nested coroutines into a chain that shares one scheduling record, and passes waits,
 * queries and stops on to the frame loop. An inner task hands control back to its awaiter when it
 * ends, unless the chain has failed.
 */
#include "platform/scene/Task.h"

#include "platform/base/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/TaskState.h"

#include <exception>

namespace morvane {

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // A failed inner task ends the whole chain; its root is then destroyed by the scheduler.
    if (p.continuation && !(p.state && p.state->failed)) return p.continuation;
    // A root has no continuation, so control returns to whoever resumed the chain.
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::exception(e);
    } catch (...) {
        Log::error("a task threw a non-standard exception");
    }
    // The record is shared by the chain, so a failure in an inner task is seen at its final
    // suspend.
    if (state) state->failed = true;
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Task::Awaiter::await_suspend(Handle parent) noexcept {
    // Must be set before the child starts, or its first wait would find no record.
    child.promise().state = parent.promise().state;
    child.promise().continuation = parent;
    return child;
}

bool TaskWait::await_suspend(Task::Handle h) {
    TaskState* state = h.promise().state;
    if (!state) {
        Log::error("a task waited without being started by the frame loop");
        // Returning false resumes the coroutine at once.
        return false;
    }
    FrameLoop::suspendTask(*state, h, *this);
    return true;
}

bool TaskHandle::running() const { return id_ != 0 && FrameLoop::taskRunning(id_); }

void TaskHandle::stop() const {
    if (id_ != 0) FrameLoop::stopTask(id_);
}

}  // namespace morvane
