#include "platform/base/BackgroundRelease.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace morvane {
namespace {

// One thread, started at the first hand-over and never stopped: arrays dropped by static
// destructors at exit still have somewhere to go, and the exit does not wait for the frees.
class Releaser {
public:
    void post(std::unique_ptr<BackgroundRelease::Item> item) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(item));
            if (!started_) std::thread([this] { run(); }).detach();
            started_ = true;
        }
        wake_.notify_all();
    }

    void drain() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !queue_.empty(); });
            std::unique_ptr<BackgroundRelease::Item> item = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            item.reset();
            lock.lock();
            busy_ = false;
            if (queue_.empty()) done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::unique_ptr<BackgroundRelease::Item>> queue_;
    bool started_ = false, busy_ = false;
};

Releaser& releaser() {
    static Releaser* const instance = new Releaser;  // never destroyed, see above
    return *instance;
}

}  // namespace

void BackgroundRelease::post(std::unique_ptr<Item> item) { releaser().post(std::move(item)); }

void BackgroundRelease::drain() { releaser().drain(); }

}  // namespace morvane
