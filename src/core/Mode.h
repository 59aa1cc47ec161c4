#pragma once
// The interaction mode: sculpt, vertex paint, mask, transform or navigation. Tools read
// Mode::CurrentMode to decide whether a touch sculpts (transform and navigation block the brush);
// the transform gizmo and its panel are on exactly in transform mode. The mode buttons bind
// their clicks to setMode_2 and follow onModeChanged to show which one is selected.

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class Mode : public Component {
public:
    enum class modes : int { sculptmode = 0, vertexpaint = 1, maskmode = 2, transform = 3, navigation = 4 };
    static constexpr int kModeCount = 5;

    static inline Mode* dis = nullptr;
    static inline modes CurrentMode = modes::sculptmode;

    Mode();
    ~Mode() override;

    int CurrentModeindex = 0;
    /// One translation key per mode.
    std::vector<std::string> modeNames;
    /// The current mode's translated name.
    std::string modeText;
    /// The transform gizmo's panel.
    NodeHandle panel_gizmo;
    /// The last change came from the app rather than a button.
    bool modeA = false;

    /// Fired with the new mode index after every change.
    Event<int> onModeChanged;
    /// Switches the transform gizmo on or off.
    std::function<void(bool active)> gizmoSetActive;
    /// The text of a translation key.
    std::function<std::string(std::string_view key)> translate;

    /// Switches to a mode; an index outside the modes is refused.
    void setMode(int index);
    /// The same, marked as made by the app (the primitive picker after placing a primitive).
    void setMode_(int index);
    /// For button bindings.
    void setMode_2(int index);
    /// Shows the current mode's name again (after a language change).
    void refreshModeText();

protected:
    void start() override;
};

}  // namespace morvane
