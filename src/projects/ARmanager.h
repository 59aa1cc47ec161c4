#pragma once
// The AR hook: its start check waits one frame and finds nothing to start.

#include "platform/scene/Component.h"
#include "platform/scene/Task.h"

namespace morvane {

class ARmanager : public Component {
protected:
    void start() override;

private:
    static Task check();
};

}  // namespace morvane
