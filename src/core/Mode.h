#pragma once
// The interaction mode: sculpt, vertex paint, mask, transform or navigation. Tools read
// Mode::CurrentMode to decide whether a touch sculpts (transform and navigation block the brush);
// the transform gizmo and its panel are on exactly in transform mode.
//
// The mode buttons are the children of `container` that take clicks (others are skipped); their
// clicks are bound to setMode_2 in the panel. The current mode's button shows its icon (the
// button's second child) in the selected look, the others in the normal look, and `modeText`
// shows the mode's name in the chosen language, again after every language change.

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace morvane {

class UiText;

class Mode : public Component {
public:
    enum class modes : int { sculptmode = 0, vertexpaint = 1, maskmode = 2, transform = 3, navigation = 4 };
    static constexpr int kModeCount = 5;

    static inline Mode* dis = nullptr;
    static inline modes CurrentMode = modes::sculptmode;

    Mode();
    ~Mode() override;

    int CurrentModeindex = 0;
    /// The node whose children are the mode buttons.
    NodeHandle container;
    /// The mode buttons found at the first frame, in order.
    std::vector<NodeHandle> btns;
    /// One translation key per mode.
    std::vector<std::string> modeNames;
    /// The label showing the current mode's name.
    Handle<UiText> modeText;
    /// The transform gizmo's panel.
    NodeHandle panel_gizmo;
    /// The last change came from the app rather than a button.
    bool modeA = false;

    /// Switches the transform gizmo on or off.
    std::function<void(bool active)> gizmoSetActive;
    /// Gives a button's icon the theme's selected or normal colour.
    std::function<void(Node& icon, bool selected)> tintIcon;
    /// Refreshes the layouts of a panel (one frame later).
    std::function<void(Node& panel)> refreshLayout;

    /// Switches to a mode; an index outside the modes is refused.
    void setMode(int index);
    /// The same, marked as made by the app (the primitive picker after placing a primitive).
    void setMode_(int index);
    /// For button bindings.
    void setMode_2(int index);

protected:
    void start() override;
    void onDestroy() override;

private:
    void findButtons();
    void recolourButtons();
    void showModeName();
    void refreshPanel();

    ListenerId languageListener_ = 0;
};

}  // namespace morvane
