/*
 * Writes log messages to stderr and passes them to subscribers, with one shared state behind all
 * the functions. write() echoes at once on the calling thread, but calls subscribers directly only
 * on the main thread; other threads' messages wait in a queue until dispatchPending(). A
 * main-thread message can therefore reach subscribers before an older one from another thread.
 */
#include "platform/base/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace morvane {

namespace {

struct LogState {
    std::mutex mutex;  // guards pending, echoLevel and stderr writes
    std::vector<LogMessage> pending;
    LogLevel echoLevel = LogLevel::Info;
    std::thread::id mainThread = std::this_thread::get_id();
    Event<const LogMessage&> received;
};

LogState& state() {
    static LogState s;
    return s;
}

/// "module(mangled+0x12) [0x...]" lines turned into "demangled" where possible.
std::string captureStackTrace() {
    void* frames[48];
    const int count = backtrace(frames, 48);
    // backtrace_symbols returns the array and its strings in one malloc block, so a single free of
    // the array releases everything.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    if (!symbols) return {};
    std::string out;
    for (int i = 2; i < count; ++i) {  // skip this function and Log::write
        std::string line = symbols.get()[i];
        const auto open = line.find('(');
        const auto plus = line.find('+', open);
        // For "app(_Z3foov+0x12)" the text between '(' and '+' is the mangled name. Frames without
        // a symbol, such as "app(+0x12)", keep their raw line.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            const std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                             &std::free);
            // Demangling fails for plain C names such as main, and the raw line is then kept.
            if (status == 0 && name) line = name.get();
        }
        out += line;
        out += '\n';
    }
    return out;
}

}  // namespace

std::string_view toString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "info";
}

void Log::exception(const std::exception& e) { write(LogLevel::Exception, e.what()); }

void Log::write(LogLevel level, std::string_view message) {
    LogState& s = state();
    // The message text is copied because the caller's view may not outlive the queue. The stack
    // trace is taken before locking, so other threads don't wait for symbol lookup.
    LogMessage m{level, std::string(message),
                 level >= LogLevel::Error ? captureStackTrace() : std::string()};
    {
        std::lock_guard lock(s.mutex);
        const bool onMain = std::this_thread::get_id() == s.mainThread;
        if (level >= s.echoLevel) {
            const std::string_view name = toString(level);
            std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                         static_cast<int>(message.size()), message.data());
        }
        if (!onMain) {
            s.pending.push_back(std::move(m));
            return;
        }
    }
    // Subscribers run after the lock is released: one that logs from its callback enters write()
    // again, and locking the same std::mutex twice on one thread would deadlock.
    s.received.invoke(m);
}

Event<const LogMessage&>& Log::messageReceived() { return state().received; }

void Log::dispatchPending() {
    LogState& s = state();
    std::vector<LogMessage> batch;
    {
        std::lock_guard lock(s.mutex);
        // Swapping keeps the lock short and lets subscribers log freely. Messages queued during
        // delivery wait for the next call.
        batch.swap(s.pending);
    }
    for (const LogMessage& m : batch) s.received.invoke(m);
}

void Log::setEchoLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().echoLevel = level;
}

LogLevel Log::echoLevel() {
    std::lock_guard lock(state().mutex);
    return state().echoLevel;
}

void Log::setMainThread() {
    std::lock_guard lock(state().mutex);
    state().mainThread = std::this_thread::get_id();
}

}  // namespace morvane
