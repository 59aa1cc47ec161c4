/*
 * Listens to whichever of the two button kinds the node carries and passes target() to urlOpener
 * on a click, or logs a warning when no opener is set.
 */
#include "ui/OpenLink.h"

#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/scene/Node.h"
#include "ui/UiListen.h"
#include "ui/Ue_button.h"

namespace morvane {

void OpenLink::open() const {
    if (urlOpener) urlOpener(target());
    else Log::warning("no URL opener to open " + target());
}

void OpenLink::start() {
    if (auto* button = node().getComponent<Button>()) buttonClick_ = listen(*button, button->onClick(), [this] { open(); });
    if (auto* kit = node().getComponent<Ue_button>()) kitClick_ = listen(*kit, kit->onClick, [this] { open(); });
}

}  // namespace morvane
