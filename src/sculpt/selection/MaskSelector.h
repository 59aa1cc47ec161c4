#pragma once
// The keyboard rectangle mask, for a hardware keyboard: while S is held the brush stands back and
// a drag spans a screen rectangle, shown as it grows; on release the current object's vertices
// inside it are masked (with A held too, unmasked) as one undo step. Releasing S mid-drag freezes
// the rectangle until S is held again.

#include "platform/base/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "sculpt/selection/ShapeEdit.h"

#include <functional>

namespace morvane {

class Camera;

class MaskSelector final : public Component {
public:
    /// S is held.
    static inline bool isSelecting = false;

    Vector3 startPos, endPos;
    /// A drag is in progress.
    bool selecting = false;
    /// The rectangle shown during the drag (anchored at the canvas's lower left).
    NodeHandle maskImage;
    /// A is held.
    bool isInvert = false;
    /// The viewport camera when none is given.
    Handle<Camera> mainCam;

    /// Whether a key is held (an SDL keycode); unset: none is.
    std::function<bool(int key)> keyHeld;

    /// Masks the rectangle between startPos and endPos; nothing when it is under a pixel wide or
    /// high, or without a current object.
    void maskArea();

    int lateUpdateOrder() const override { return UpdateOrder::Default - 10; }
    bool editing() const { return edit_.running(); }

protected:
    void lateUpdate() override;
    void onDisable() override { isSelecting = false; }

private:
    void placeImage();

    ShapeEdit edit_;
};

}  // namespace morvane
