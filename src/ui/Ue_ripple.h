#pragma once
// Press feedback of a button: a circle grows from the point pressed, keeps its size while the
// finger stays down (even outside the button), and fades after the release.

#include "platform/base/Vector2.h"
#include "platform/canvas/EventInterfaces.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace morvane {

class Ue_ripple_circle;

class Ue_ripple final : public Cloneable<Ue_ripple>,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
public:
    /// The circle template: a node with an image and a Ue_ripple_circle.
    NodeHandle ripple;
    std::vector<Handle<Ue_ripple_circle>> ripples;
    Handle<Ue_ripple_circle> currentRipple;
    bool down = false;
    bool inside = false;

    /// Makes a circle at the pointer's screen position.
    void showRipple(Vector2 screenPosition);

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onPointerClick(PointerEventData& data) override;
    void onPointerEnter(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;

    void remapReferences(const CloneMap& map) override;

protected:
    void lateUpdate() override;

private:
    void releaseCurrent();
};

}  // namespace morvane
