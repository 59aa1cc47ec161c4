#pragma once

#include "platform/base/Event.h"

#include <exception>
#include <string>
#include <string_view>

namespace morvane {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

/// One message as subscribers see it.
struct LogMessage {
    LogLevel level = LogLevel::Info;
    std::string message;
    /// Call stack text (one frame per line) for errors and exceptions when the platform gives
    /// one; empty otherwise.
    std::string stackTrace;
};

/// Process-wide log. Messages at or above the echo level go to stderr; every message goes to
/// the subscribers of messageReceived(). Callable from any thread: messages from other threads
/// are queued and handed to subscribers on the main thread by dispatchPending(), which the
/// frame loop calls once per frame.
class Log {
public:
    static void debug(std::string_view message) { write(LogLevel::Debug, message); }
    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }
    /// Reports a caught exception; the message is its what() text.
    static void exception(const std::exception& e);
    static void write(LogLevel level, std::string_view message);

    /// Subscribers of every message (main thread). Add and remove only on the main thread.
    static Event<const LogMessage&>& messageReceived();
    /// Delivers messages queued by other threads. Main thread only.
    static void dispatchPending();

    /// Lowest level written to stderr (default Info; tests raise it to keep output quiet).
    static void setEchoLevel(LogLevel level);
    static LogLevel echoLevel();
    /// Declares the calling thread the main thread (default: the thread that first used the log).
    static void setMainThread();
};

std::string_view toString(LogLevel level);

}  // namespace morvane
