/*
 * Answers a storage request through the message queue, so listeners run at a later delivery.
 */
#include "platform/device/DesktopStorageAccess.h"

#include "platform/device/PluginMessages.h"

namespace morvane {

void DesktopStorageAccess::RequestStorageAccess() {
    PluginMessages::post(PluginReceiver::stylus, "requestComplete", "1");
}

}  // namespace morvane
