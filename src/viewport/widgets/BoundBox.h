#pragma once
// The bounds overlay: the current object's world box drawn over the view as one screen-space
// polyline through its eight projected corners (all twelve edges, four of them twice). The line
// sits on a full-screen rectangle with its pivot at the bottom-left, so screen pixels divided by
// the canvas scale are its points. Updated in the late pass; the graphic is rebuilt only when
// the box moves on screen, so an idle view costs no canvas work. Main thread only.

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace morvane {

class UIline;

class BoundBox : public Component {
public:
    /// The polyline graphic; the one on this node unless set.
    Handle<UIline> lr0;

    /// Draws the world box of `node`'s mesh renderer; nothing without one.
    void setBoundTo(Node& node);

    int lateUpdateOrder() const override;

protected:
    void awake() override;
    void lateUpdate() override;
};

}  // namespace morvane
