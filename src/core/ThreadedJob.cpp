/*
 * Runs a job's work on its own thread and turns flags from both threads into one state for the
 * main thread to poll. Start resets the flags and launches Run, Run records a failure and sets
 * ended_ as its last act, and state() reads failed_ only after it has seen ended_.
 */
#include "core/ThreadedJob.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"

#include <cassert>
#include <exception>

namespace morvane {

ThreadedJob::~ThreadedJob() {
    // A derived job's fields are already destroyed here; its thread must have ended before.
    assert((!m_Thread.joinable() || ended_.load(std::memory_order_acquire)) &&
           "a running job was destroyed: hold jobs in a JobPtr");
}

void ThreadedJob::Start() {
    // A jthread stays joinable after its function has returned, so this also collects a finished
    // run. The resets below are plain writes to fields the old thread may use, so they must come
    // after the join.
    if (m_Thread.joinable()) {
        m_Thread.request_stop();
        m_Thread.join();
    }
    failed_ = false;
    error_.clear();
    ended_.store(false, std::memory_order_relaxed);
    started_ = true;
    aborted_ = false;
    joined_ = false;
    startFrame_ = Clock::main().frameCount();
    m_Thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

void ThreadedJob::Abort() {
    // In the frame of Start even a finished run reads Running, so an abort there still discards
    // its result. Once a run reads Done or Failed, that outcome stays.
    if (state() != State::Running) return;
    m_Thread.request_stop();
    aborted_ = true;
}

void ThreadedJob::Join() {
    if (m_Thread.joinable()) m_Thread.join();
    joined_ = started_;
}

ThreadedJob::State ThreadedJob::state() const {
    if (!started_) return State::NotStarted;
    if (aborted_) return State::Aborted;
    if (!joined_ && Clock::main().frameCount() == startFrame_) return State::Running;
    if (!ended_.load(std::memory_order_acquire)) return State::Running;
    if (m_Thread.get_stop_token().stop_requested()) return State::Aborted;
    return failed_ ? State::Failed : State::Done;
}

const std::string& ThreadedJob::error() const {
    static const std::string none;
    return state() == State::Failed ? error_ : none;
}

void ThreadedJob::Run(std::stop_token stop) {
    try {
        ThreadFunction(stop);
    } catch (const std::exception& e) {
        failed_ = true;
        error_ = e.what();
    } catch (...) {
        failed_ = true;
        error_ = "unknown error";
    }
    if (failed_) Log::error("Background job failed: " + error_);
    // Must stay the last write: whatever came after it could race with the main thread reading
    // failed_, error_ or the outputs.
    ended_.store(true, std::memory_order_release);
}

void ThreadedJobDeleter::operator()(ThreadedJob* job) const {
    job->Abort();
    job->Join();
    delete job;
}

}  // namespace morvane
