/*
 * Drives one job from a coroutine: start, wait, then hand the outcome to the callbacks. Two locals
 * clean up if the task is destroyed at its wait, the guard aborting the job and the hold lowering
 * the waiting screen.
 */
#include "core/ThreadedJobOwner.h"

#include "core/ThreadedJob.h"
#include "core/Translator.h"
#include "core/WaitingScreen.h"
#include "core/popMessage.h"

#include <optional>

namespace morvane {

namespace {

/// Aborts the job when the task's frame goes before the job has ended (the task was stopped).
struct AbortUnlessEnded {
    ThreadedJob& job;
    bool ended = false;
    ~AbortUnlessEnded() {
        if (!ended) job.Abort();
    }
};

}  // namespace

TaskWait ThreadedJobOwner::untilEnded(const ThreadedJob& job) {
    return waitUntil([&job] { return !job.running(); });
}

std::string ThreadedJobOwner::failureText(const std::string& error) {
    return Translator::getValue("failed") + ": " + error;
}

Task ThreadedJobOwner::run(ThreadedJob& job, Steps steps) {
    std::optional<WaitingScreen::Hold> busy;
    if (!steps.waitingText.empty()) busy.emplace(WaitingScreen::hold(steps.waitingText));
    // Declared after busy and so destroyed before it: a stopped task first aborts the job, then
    // lets the screen go.
    AbortUnlessEnded guard{job};
    job.Start();
    co_await untilEnded(job);
    // Set before the callbacks, so that the guard does not abort a new run which onDone or
    // onFailed starts on the same job.
    guard.ended = true;
    busy.reset();

    switch (job.state()) {
        case ThreadedJob::State::Done:
            if (steps.onDone) steps.onDone();
            break;
        case ThreadedJob::State::Failed:
            popMessage::show(failureText(job.error()), popMessage::type::error);
            if (steps.onFailed) steps.onFailed(job.error());
            break;
        default:  // aborted: its outputs are stale
            break;
    }
}

}  // namespace morvane
