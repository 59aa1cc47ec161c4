#pragma once
// Copies every error-level line of the platform log (not warnings or exceptions) into the
// in-app debug log, as "*" followed by the message and its stack trace, from its first frame.

#include "platform/base/Event.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class logs final : public Cloneable<logs> {
protected:
    void start() override;
    void onDestroy() override;

private:
    ListenerId listener_ = 0;
};

}  // namespace morvane
