/*
 * Listens to the platform log from start to onDestroy and passes error lines on to debugger_::log.
 */
#include "core/diagnostics/logs.h"

#include "core/diagnostics/debugger_.h"
#include "platform/base/Log.h"

namespace morvane {

void logs::start() {
    listener_ = Log::messageReceived().add([](const LogMessage& m) {
        if (m.level == LogLevel::Error) debugger_::log("*" + m.message + m.stackTrace);
    });
}

void logs::onDestroy() {
    // An id of 0 means that no listener was added.
    if (listener_) Log::messageReceived().remove(listener_);
    listener_ = 0;
}

}  // namespace morvane
