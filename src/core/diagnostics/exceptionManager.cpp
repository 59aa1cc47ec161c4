/*
 * Subscribes handle to the platform log from awake to onDestroy.
 */
#include "core/diagnostics/exceptionManager.h"

#include "core/Message.h"
#include "core/diagnostics/debugger_.h"
#include "platform/base/Log.h"

namespace morvane {

void exceptionManager::awake() {
    listener_ = Log::messageReceived().add([this](const LogMessage& m) { handle(m); });
}

void exceptionManager::onDestroy() {
    // The callback captures this, so it must be removed before the component goes.
    if (listener_) Log::messageReceived().remove(listener_);
    listener_ = 0;
}

void exceptionManager::handle(const LogMessage& m) {
    if (m.level != LogLevel::Error && m.level != LogLevel::Exception) return;
    // The counter rises before the test: with max_erros at 20, the 20th error is still handled and
    // the 21st is not.
    if (++errors > max_erros) return;
    if (is_debug)
        Message("Error", m.message + "\n\n" + m.stackTrace, Message::type::ok, "Report", "@no", Message::icon::error,
                [this] { report(); });
    debugger_::log("error\n" + m.message + "\n\nstackTrace: " + m.stackTrace);
}

}  // namespace morvane
