#pragma once
// The channel the plug-ins answer through: a message names a receiver ("NativeNative"), one of
// its methods ("Dialogue1Result") and carries one string. Plug-ins post from any thread; the
// app delivers the queue on the main thread between frames (deliverPending before each frame),
// never inside the call that caused the answer. A message nobody listens to is dropped with a
// log line.

#include "platform/base/Event.h"

#include <functional>
#include <string>
#include <string_view>

namespace morvane {

/// The receivers the plug-ins answer.
namespace PluginReceiver {
inline constexpr std::string_view nativeBridge = "NativeNative";  // native plug-in
inline constexpr std::string_view fileChooser = "Native";         // file-chooser plug-in
inline constexpr std::string_view stylus = "SpenPlugin";          // stylus plug-in (storage access)
}  // namespace PluginReceiver

class PluginMessages {
public:
    using Handler = std::function<void(const std::string& payload)>;

    PluginMessages() = delete;

    /// Queues a message. Any thread.
    static void post(std::string_view receiver, std::string_view method, std::string payload);

    /// Hears the messages for one receiver's method; returns an id for remove(). Main thread.
    static ListenerId listen(std::string_view receiver, std::string_view method, Handler handler);
    static void remove(ListenerId id);

    /// Delivers every message queued before the call, in order; a handler that throws is logged
    /// and the others still run. Messages posted meanwhile wait for the next call. Main thread.
    static void deliverPending();
    /// Drops queued messages and listeners (tests, shutdown).
    static void clear();
    static std::size_t pendingCount();
};

}  // namespace morvane
