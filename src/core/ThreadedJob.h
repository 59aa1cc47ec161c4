#pragma once
// Base of every background job. Each Start runs ThreadFunction once on a new thread, on inputs
// the owner copied out of the scene into the derived job's fields; the owner polls state() once
// per frame on the main thread and reads the output fields only after it reads Done.
//
// - The end of a run is published with release and read with acquire, so everything the thread
//   wrote is visible to the main thread once state() no longer reads Running.
// - An exception that leaves ThreadFunction ends the run as Failed with its message kept in
//   error(); the process lives on and the owner shows the failure.
// - Abort() asks the run to stop through the stop_token handed to ThreadFunction; from then on
//   the run reads Aborted and its outputs are stale, never to be read.
// - Each Start begins a fresh run: a new thread, stop state, end flag and error.
// - A run reads Running in the frame of its Start even when its thread is already done, so an
//   owner sees the end at its next poll at the earliest and never reads results mid-frame.

#include <atomic>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

namespace morvane {

class ThreadedJob {
public:
    enum class State { NotStarted, Running, Done, Failed, Aborted };

    ThreadedJob() = default;
    ThreadedJob(const ThreadedJob&) = delete;
    ThreadedJob& operator=(const ThreadedJob&) = delete;
    virtual ~ThreadedJob();

    /// Starts a fresh run on a new thread and returns at once. A previous run whose thread still
    /// works is asked to stop and waited for first: both would share the job's fields. Main
    /// thread only, like everything below.
    void Start();
    /// Asks the running thread to stop and returns at once; the run reads Aborted from now on.
    /// The thread may go on for a moment, reading the job's inputs: Join() before writing the
    /// inputs of a new run into this job, or replace the job (its JobPtr joins). Harmless when
    /// the job is not running.
    void Abort();
    /// Blocks until the thread of the current run has ended (the join-at-once variant, for short
    /// work whose result is needed in the same frame); afterwards state() tells the outcome at
    /// once, also in the frame of Start.
    void Join();

    /// The poll: NotStarted before the first Start, Running while the thread works (and in the
    /// frame of Start), then Done, Failed or Aborted.
    State state() const;
    bool running() const { return state() == State::Running; }
    /// What made a Failed run fail; empty for any other state.
    const std::string& error() const;

protected:
    /// The job's work, run on the job's thread. It reads and writes only the job's own fields,
    /// never the scene, and returns early once `stop` reports a stop request. The base does
    /// nothing.
    virtual void ThreadFunction(std::stop_token stop) {}

private:
    void Run(std::stop_token stop);

    std::jthread m_Thread;
    // Written by the thread before it publishes ended_; read by the main thread after.
    bool failed_ = false;
    std::string error_;
    std::atomic<bool> ended_{false};
    // Main thread only.
    bool started_ = false;
    bool aborted_ = false;
    bool joined_ = false;
    std::int64_t startFrame_ = 0;
};

/// Deletes a job only after stopping and joining its thread, so that the thread never outlives
/// the derived job's fields (the base's destructor runs after those are gone).
struct ThreadedJobDeleter {
    void operator()(ThreadedJob* job) const;
};

/// How owners hold their jobs.
template <class T>
using JobPtr = std::unique_ptr<T, ThreadedJobDeleter>;

template <class T, class... Args>
JobPtr<T> makeJob(Args&&... args) {
    return JobPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace morvane
