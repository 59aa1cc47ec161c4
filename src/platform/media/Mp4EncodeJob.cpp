/*
 * Runs one encoding at a time on a worker thread, turns exceptions from it into a failed result,
 * and reports through a flag and an optional callback.
 */
#include "platform/media/Mp4EncodeJob.h"

#include "platform/base/Log.h"

#include <exception>

namespace morvane {

Mp4EncodeJob::~Mp4EncodeJob() {
    cancel();
    wait();
}

bool Mp4EncodeJob::start(Mp4Request request, Finished onFinished) {
    if (running()) return false;
    // The earlier worker may still be in its callback after done_ was set; joining it first keeps
    // two workers from sharing result_.
    wait();
    started_ = true;
    done_.store(false, std::memory_order_relaxed);
    worker_ = std::jthread([this, request = std::move(request), onFinished = std::move(onFinished)](std::stop_token stop) {
        try {
            result_ = encodeMp4(request, stop);
        } catch (const std::exception& e) {
            result_ = Mp4Result{false, 0, e.what()};
        } catch (...) {
            result_ = Mp4Result{false, 0, "unknown failure"};
        }
        // Must follow the write to result_: a reader that sees true also sees the finished result.
        done_.store(true, std::memory_order_release);
        try {
            if (onFinished) onFinished(result_);
        } catch (const std::exception& e) {
            Log::exception(e);  // the result stands; a failing listener must not end the process
        }
    });
    return true;
}

void Mp4EncodeJob::wait() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace morvane
