#pragma once
// The surfaces that keep popups open while they are up. Modal surfaces keep every popup open:
// the dialog, the waiting screen and the desktop input entry are known here; the colour picker,
// the tooltip message and the still-render screen live above the kit and register themselves.
// Ordinary surfaces keep only popups without hideAnyWay open: the drop-down pop-up is known
// here; the file browser (which must not hold itself) and the primitives picker register.

#include "platform/base/Event.h"

#include <functional>

namespace morvane {

class Node;

class PopupGuards {
public:
    /// `isUp` tells whether the surface is up.
    static ListenerId addModal(std::function<bool()> isUp);
    /// `holds(popup)` tells whether the surface is up and holds `popup` open.
    static ListenerId addOrdinary(std::function<bool(const Node& popup)> holds);
    static void remove(ListenerId id);
    /// Forgets every registration (tests, a new main screen).
    static void reset();

    static bool modalUp();
    static bool ordinaryHolds(const Node& popup);
};

}  // namespace morvane
