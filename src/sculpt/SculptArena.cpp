/*
 * Keeps one task arena and its thread count for the whole process; get() starts the arena when it
 * is first needed, and setConcurrency() only shuts it down, so the next get() starts it with the
 * new count.
 */
#include "sculpt/SculptArena.h"

#include <algorithm>
#include <mutex>
#include <thread>

namespace morvane {

namespace {

// hardware_concurrency() may return 0 when the count is unknown, hence the floor of 1.
int processorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

int& pinned() {
    static int threads = 0;
    return threads;
}

tbb::task_arena& arena() {
    static tbb::task_arena instance(tbb::task_arena::automatic);
    return instance;
}

std::mutex& arenaMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

// Takes no lock itself, because get() and setConcurrency() call it while they hold the mutex.
int SculptArena::concurrency() { return pinned() > 0 ? pinned() : processorCount(); }

tbb::task_arena& SculptArena::get() {
    // A brush job's thread may be the first caller while the main thread waits for it.
    std::lock_guard lock(arenaMutex());
    tbb::task_arena& a = arena();
    if (!a.is_active()) a.initialize(concurrency());
    return a;
}

void SculptArena::setConcurrency(int threads) {
    std::lock_guard lock(arenaMutex());
    pinned() = std::max(0, threads);
    tbb::task_arena& a = arena();
    if (a.is_active() && a.max_concurrency() != concurrency()) a.terminate();
}

}  // namespace morvane
