/*
 * Deactivates its node at start when the flag for the current platform is set; desktop has no
 * flag.
 */
#include "ui/DisableFor.h"

#include "platform/scene/Node.h"

namespace morvane {

void DisableFor::start() {
    if ((current == Platform::android && disabeForAndroid) || (current == Platform::ios && disableForIOS))
        node().setActive(false);
}

}  // namespace morvane
