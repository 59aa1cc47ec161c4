/*
 * Passes the node's own rectangle to fitOnScreen in every late update, and does nothing if the
 * node has none.
 */
#include "ui/StayOnScreen.h"

#include "platform/canvas/RectTransform.h"
#include "platform/scene/Node.h"
#include "ui/ScreenFit.h"

namespace morvane {

void StayOnScreen::lateUpdate() {
    if (RectTransform* rect = node().getComponent<RectTransform>()) fitOnScreen(*rect, margin);
}

}  // namespace morvane
