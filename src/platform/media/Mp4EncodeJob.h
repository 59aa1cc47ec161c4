#pragma once
// One MP4 encoding on a worker thread. The request is copied in; the result is published with
// release/acquire once the file is complete (or given up), and a stop request ends the encoding
// at the next frame. Destroying the job cancels and joins it.

#include "platform/media/Mp4Encoder.h"

#include <atomic>
#include <functional>
#include <thread>

namespace morvane {

class Mp4EncodeJob {
public:
    /// Called on the worker thread after the result is published.
    using Finished = std::function<void(const Mp4Result&)>;

    Mp4EncodeJob() = default;
    Mp4EncodeJob(const Mp4EncodeJob&) = delete;
    Mp4EncodeJob& operator=(const Mp4EncodeJob&) = delete;
    ~Mp4EncodeJob();

    /// Starts encoding; refused (false) while an earlier encoding still runs.
    bool start(Mp4Request request, Finished onFinished = {});
    bool running() const { return started_ && !done(); }
    bool done() const { return done_.load(std::memory_order_acquire); }
    /// The outcome; read it only once done() is true.
    const Mp4Result& result() const { return result_; }

    void cancel() { worker_.request_stop(); }
    /// Blocks until the worker has ended.
    void wait();

private:
    std::jthread worker_;
    bool started_ = false;
    std::atomic<bool> done_{false};
    Mp4Result result_;
};

}  // namespace morvane
