#pragma once
// The brush cursor while a mouse hovers: the ring follows the pointer over the current object
// as it would lie there if the button went down, drawn in each frame the pointer moves and gone
// when the pointer leaves the object, goes over the UI or a press starts (the stroke then draws
// its own cursor). Nothing is drawn while the pointer rests. The flat screen ring only: the
// ring of world-sized brushes shows while pressed. Main thread only.

#include "platform/base/Vector2.h"
#include "platform/scene/Cloneable.h"

#include <functional>
#include <optional>

namespace morvane {

class BrushTracksHover final : public Cloneable<BrushTracksHover> {
public:
    /// The mouse position in pixels from the bottom-left while no button is held; none without
    /// a mouse, or while the pointer is outside the window.
    std::function<std::optional<Vector2>()> hoveringPointer;
    /// The pointer is over the UI.
    std::function<bool()> pointerOverUI;

    /// The hover ring is up.
    bool shown() const { return shown_; }

protected:
    void lateUpdate() override;

private:
    void stop();

    std::optional<Vector2> last_;
    bool shown_ = false;
};

}  // namespace morvane
