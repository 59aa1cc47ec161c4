#pragma once
// Two stages of one read on two threads: a producer (decoding and decompressing a file) runs on
// a thread of its own and hands its text in pieces to the consumer (the JSON reader), a few
// pieces ahead at most. An exception in the producer reaches the consumer at the piece where it
// happened; a consumer that stops early (a damaged file) stops the producer when the pipe is
// destroyed.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

namespace morvane {

class ChunkPipe {
public:
    /// Hands one piece to the consumer, waiting while the pipe is full; false once the
    /// consumer has gone (the producer should return).
    using Push = std::function<bool(std::string&& piece)>;
    using Producer = std::function<void(const Push& push)>;

    static constexpr std::size_t kDepth = 4;

    explicit ChunkPipe(Producer producer);
    ChunkPipe(const ChunkPipe&) = delete;
    ChunkPipe& operator=(const ChunkPipe&) = delete;

    /// Appends the next piece to `out`; false once the producer has finished and every piece
    /// was taken. Rethrows what the producer threw.
    bool pop(std::string& out);

private:
    bool push(std::string&& piece, const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::string> pieces_;
    bool finished_ = false;
    std::exception_ptr failure_;
    // Last: it stops and joins before the rest goes; the stop also wakes a producer waiting for
    // room (condition_variable_any).
    std::jthread thread_;
};

}  // namespace morvane
