#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace morvane {

class TaskState;

/// A per-frame task: a C++20 coroutine driven by the frame loop.
///
///   Task Fader::fadeOut() {
///       for (int i = 0; i < 7; ++i) { setAlpha(1 - i / 6.0f); co_await waitSeconds(0.02f); }
///       co_await nextFrame();
///       co_await otherTask();        // runs the inner task to its end first
///   }
///   startTask(fadeOut());            // from a Component, or FrameLoop::startTask
///
/// A task runs at once up to its first wait. It ends at co_return, when stopped, when its owner
/// goes away (see Component::startTask), or when it throws (the exception is logged).
/// Waits resume after the early pass of the frame they end in; endOfFrame() resumes after the
/// late pass. Every wait but endOfFrame lasts at least until the next frame.
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        TaskState* state = nullptr;            // the running root task's scheduling record
        std::coroutine_handle<> continuation;  // the task awaiting this one, if any

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    /// Awaiting a task runs it inside the awaiting task and resumes when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

    /// Gives up the coroutine (the scheduler takes it over).
    Handle release() noexcept { Handle h = handle_; handle_ = {}; return h; }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    explicit Task(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Refers to a started task; empty when the start was refused.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::uint64_t id) : id_(id) {}
    /// Still waiting or running.
    bool running() const;
    /// Stops the task (a task stopping itself ends at its next wait). Harmless when done.
    void stop() const;
    std::uint64_t id() const { return id_; }
    bool operator==(const TaskHandle&) const = default;

private:
    std::uint64_t id_ = 0;
};

/// What a task can co_await. Use only inside a Task coroutine.
struct TaskWait {
    enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };
    Kind kind;
    double seconds = 0.0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    /// Hands the wait to the frame loop; outside a started task it does not wait at all.
    bool await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

/// Resumes in the next frame.
inline TaskWait nextFrame() { return {TaskWait::Kind::NextFrame}; }
/// Resumes after this frame's late pass (the renderer included).
inline TaskWait endOfFrame() { return {TaskWait::Kind::EndOfFrame}; }
/// Resumes in the first frame whose game time reaches now + seconds (time scale applies).
inline TaskWait waitSeconds(double seconds) { return {TaskWait::Kind::GameSeconds, seconds}; }
/// Resumes in the first frame where real time since start reaches now + seconds.
inline TaskWait waitRealSeconds(double seconds) { return {TaskWait::Kind::RealSeconds, seconds}; }
/// Resumes in the first frame (from the next on) where condition() is true; checked once per frame.
inline TaskWait waitUntil(std::function<bool()> condition) { return {TaskWait::Kind::Until, 0.0, std::move(condition)}; }

}  // namespace morvane
