/*
 * Runs a producer on its own thread and passes its pieces through a bounded queue to pop. One
 * mutex guards the queue and the end state, and one condition variable wakes both sides.
 */
#include "projects/ChunkPipe.h"

namespace morvane {

ChunkPipe::ChunkPipe(Producer producer) {
    thread_ = std::jthread([this, producer = std::move(producer)](std::stop_token stop) {
        std::exception_ptr failure;
        try {
            producer([&](std::string&& piece) { return push(std::move(piece), stop); });
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(mutex_);
        failure_ = failure;
        finished_ = true;
        changed_.notify_all();
    });
}

bool ChunkPipe::push(std::string&& piece, const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // A stop request also ends this wait; the result is false only if the queue is still full
    // then.
    if (!changed_.wait(lock, stop, [&] { return pieces_.size() < kDepth; })) return false;
    pieces_.push_back(std::move(piece));
    changed_.notify_all();
    return true;
}

bool ChunkPipe::pop(std::string& out) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !pieces_.empty() || finished_; });
    // Queued pieces go out before a failure is rethrown, so text produced ahead of it still
    // arrives.
    if (!pieces_.empty()) {
        out.append(pieces_.front());
        pieces_.pop_front();
        changed_.notify_all();
        return true;
    }
    if (failure_) std::rethrow_exception(failure_);
    return false;
}

}  // namespace morvane
