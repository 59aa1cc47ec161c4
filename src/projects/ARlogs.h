#pragma once
// The AR log: a text that grows by one line per call, shown in the text label of the
// component's own node in every late pass. Logging works with or without the component.

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>
#include <string_view>

namespace morvane {

class UiText;

class ARlogs : public Component {
public:
    static inline const std::string kHeading = "logs\n-----\n";
    static inline std::string logs = kHeading;

    /// The label on this component's node, taken at start (none: nothing is shown).
    Handle<UiText> text;

    static void log(std::string_view s);

protected:
    void start() override;
    void lateUpdate() override;
};

}  // namespace morvane
