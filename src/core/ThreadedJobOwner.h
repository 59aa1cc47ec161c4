#pragma once
// The owner side of a background job, as one per-frame task:
//   1. raise the waiting screen (when the steps name an operation);
//   2. Start the job;
//   3. poll it once per frame until it has ended;
//   4. take the waiting screen down, then on the main thread: onDone when the job succeeded;
//      for a failure, an error toast with the job's message, then onFailed.
// An aborted run ends the task without reading anything. When the task is stopped early (its
// owner hidden or destroyed) the job is aborted and the waiting screen released.
//
//   startTask(ThreadedJobOwner::run(*job_, {"@subdividing", [this] { applyResult(); }}));
//
// The job must outlive the task; owners keep it in a JobPtr next to the task's owner component.

#include "platform/scene/Task.h"

#include <functional>
#include <string>

namespace morvane {

class ThreadedJob;

class ThreadedJobOwner {
public:
    struct Steps {
        /// Operation name for the waiting screen (a text or an "@key"); empty: none.
        std::string waitingText;
        /// Reads the job's outputs into the scene: meshes, objects, undo step, redraw.
        std::function<void()> onDone;
        /// Runs after the failure toast, with the job's message (leave the scene as it was).
        std::function<void(const std::string& error)> onFailed;
    };

    static Task run(ThreadedJob& job, Steps steps);
    /// Resumes in the first later frame in which the job no longer runs (owners that poll by hand).
    static TaskWait untilEnded(const ThreadedJob& job);
    /// The toast text of a failed job.
    static std::string failureText(const std::string& error);
};

}  // namespace morvane
