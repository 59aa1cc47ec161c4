#pragma once

// Scheduling record of one running task; shared by Task.cpp and FrameLoop.cpp only.

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"

#include <coroutine>
#include <cstdint>
#include <functional>

namespace morvane {

class TaskState {
public:
    std::uint64_t id = 0;
    Task::Handle root;
    /// The innermost coroutine of the chain, where the next resume continues.
    std::coroutine_handle<> resumePoint;
    bool waiting = false;
    TaskWait::Kind kind = TaskWait::Kind::NextFrame;
    /// First frame the wait may end in.
    std::int64_t minFrame = 0;
    /// Game or real nanoseconds the wait lasts until.
    std::int64_t targetNs = 0;
    std::function<bool()> condition;
    bool hasOwnerNode = false;
    NodeHandle ownerNode;
    bool hasOwnerComponent = false;
    Handle<Component> ownerComponent;
    bool running = false;
    bool stopRequested = false;
    bool failed = false;
};

}  // namespace morvane
