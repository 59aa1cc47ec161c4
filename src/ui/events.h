#pragma once
// The closing rules of a popup or menu (on its root): the back key (Escape) or a press outside
// its area hides it, but never while a modal surface is up, nor, unless hideAnyWay, while the
// file browser, a drop-down list or the primitives picker is open. A press that follows the
// previous one within 0.1 s is ignored. Shown again less than 0.2 s after it hid (by the very
// press that closed it), it hides again at once. The step runs in the late pass before the
// input state's late reset, since it reads the time since the last press.

#include "platform/canvas/UiEvent.h"
#include "platform/base/Vector2.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "platform/scene/UpdateOrder.h"

#include <vector>

namespace morvane {

class RectTransform;

class events final : public Cloneable<events> {
public:
    /// Presses closer than this to the previous one are ignored.
    static constexpr float pressGuard = 0.1f;
    /// A popup shown this soon after it hid hides again.
    static constexpr float reopenGuard = 0.2f;

    bool hideOnBackspace = false;
    /// While active, the back key does not close the popup.
    NodeHandle ifThisIsDisabled;
    bool hideOnClickOutside = false;
    Handle<RectTransform> containerRect;
    /// Several areas, used when containerRect is not set.
    std::vector<Handle<RectTransform>> containerRects;
    /// Hidden while the popup is shown.
    NodeHandle disableIfEnabled;
    bool useOnDisableOnEnable = true;
    /// Shown with the popup and hidden with it.
    NodeHandle disableWithMe;
    /// Real time at which the popup was last hidden.
    float disableTime = -1e9f;
    /// An outside press fires Onchange(true) instead of closing.
    bool executeOnClickOut = false;
    UiEvent<bool> Onchange;
    bool hideAnyWay = false;

    void ShowHide();
    void Hide();

    /// Whether a screen point lies in `area`, or, without it, in an area of `areas` whose node is
    /// active.
    static bool inside(const Handle<RectTransform>& area, const std::vector<Handle<RectTransform>>& areas, Vector2 point);

    /// Before the event system, which lets a typing field go at Escape.
    int updateOrder() const override { return UpdateOrder::Input + 5; }
    int lateUpdateOrder() const override { return UpdateOrder::BeforeInputReset; }
    void remapReferences(const CloneMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void lateUpdate() override;

private:
    /// A text field inside took typed input when the frame began.
    bool typing_ = false;
};

}  // namespace morvane
