#pragma once
// The analytics hook: nothing is recorded or sent. The calls are safe in any order, with or
// without the component.

#include "platform/scene/Component.h"

#include <string_view>

namespace morvane {

class Analytics : public Component {
public:
    static inline Analytics* instance = nullptr;

    static void log_event(std::string_view name, std::string_view value) {}
    static void log_button_click(std::string_view value) {}
    /// A crash on request is what a crash reporter would test; here it does nothing.
    static void force_crash() {}

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace morvane
