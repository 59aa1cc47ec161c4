#pragma once
// Catches error and exception lines of the platform log for the whole run: up to `max_erros`
// of them are appended to the in-app debug log, and in debug mode each also opens the dialog
// "Error" with the message and the stack trace. Later ones are ignored, so a failure that
// repeats every frame cannot bury the user in dialogs.

#include "platform/base/Event.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

struct LogMessage;

class exceptionManager final : public Cloneable<exceptionManager> {
public:
    bool is_debug = false;
    int max_erros = 20;
    int errors = 0;

    /// The dialog's "Report" action: nothing to report to on the desktop.
    void report() {}
    /// What a message of the log does here.
    void handle(const LogMessage& message);

protected:
    void awake() override;
    void onDestroy() override;

private:
    ListenerId listener_ = 0;
};

}  // namespace morvane
