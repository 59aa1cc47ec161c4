#pragma once

#include "platform/base/Clock.h"
#include "platform/base/TimeSource.h"
#include "platform/scene/Task.h"

#include <cstdint>
#include <memory>

namespace morvane {

class Component;
class Node;
class TaskState;

/// The single-threaded per-frame driver. The app calls runFrame() once per frame; one frame is:
///   1. Clock::main() advances; log messages from worker threads are delivered;
///   2. start() of components that became active and enabled since the last frame;
///   3. early pass: update() of every active and enabled component, by updateOrder() slot
///      (UpdateOrder::Input first), then by creation;
///   4. tasks whose wait ended (next frame, game or real seconds, conditions);
///   5. late pass: lateUpdate() by lateUpdateOrder() slot (UpdateOrder::Renderer last);
///   6. end-of-frame tasks;
///   7. objects destroyed during the frame are freed.
/// Components enabled during a pass join from the next frame on. Main thread only.
class FrameLoop {
public:
    static void runFrame();
    /// Stops every task, clears the scene, frees everything and restarts Clock::main() from zero on
    /// `source` (nullptr: the system clock); the calling thread becomes the log's main thread.
    /// The app calls it once at start-up; tests call it first with a FakeTimeSource.
    static void reset(std::shared_ptr<const TimeSource> source = nullptr);

    /// True while runFrame() is running. Time and the frame count: Clock::main().
    static bool inFrame();

    /// Starts a task, runs it up to its first wait. With an owner node the task stops when that
    /// node is hidden or destroyed, and starting is refused (empty handle) while it is hidden.
    static TaskHandle startTask(Task task, Node* owner = nullptr);
    /// Tasks waiting or running.
    static std::size_t taskCount();

private:
    friend class Component;
    friend class Node;
    friend class TaskHandle;
    friend struct TaskWait;
    static TaskHandle startOwnedTask(Task task, Node* ownerNode, Component* ownerComponent);
    static void componentBecameLive(Component& component);
    static void componentStoppedLive(Component& component);
    static void stopTasksOf(const Node& node);
    static void stopTasksOf(const Component& component);
    static void suspendTask(TaskState& task, std::coroutine_handle<> resumePoint, TaskWait& wait);
    static bool taskRunning(std::uint64_t id);
    static void stopTask(std::uint64_t id);
    static void resumeTask(TaskState& task);
    static void resumeDueTasks(bool endOfFrame);
    static void destroyTask(std::uint64_t id);
};

}  // namespace morvane
