#pragma once
// The shared tooltip panel: a box with one text that opens next to the help button that asked
// for it (a second request replaces the text and moves the box) and closes through the control
// bound to hide(). Keep a StayOnScreen on the box so that one opened near an edge stays whole.
// While it is up it holds the popups below it open. Main thread only.

#include "platform/base/Event.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <string_view>

namespace morvane {

class TooltipMessage final : public Cloneable<TooltipMessage> {
public:
    /// Help buttons may open the panel; the app shell sets it at start.
    static inline bool tooltipsEnabled = false;
    static inline TooltipMessage* instance = nullptr;
    /// The panel is showing.
    static inline bool visible = false;

    /// The message box; its first child holds the text.
    NodeHandle tooltipPanel;

    TooltipMessage();
    ~TooltipMessage() override;

    /// Opens the panel with `message` at `caller`'s screen position.
    static void show(std::string_view message, const Node& caller);
    void hide();
    /// Re-runs the layout of `root` and of every layout group under it, at once.
    static void refrech_size(Node& root);

    void remapReferences(const CloneMap& map) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    ListenerId guard_ = 0;
};

}  // namespace morvane
