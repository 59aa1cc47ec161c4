#pragma once
// Where the bridges find the plug-ins: the desktop stand-ins, an Android port's own, or a test's
// fakes. A plug-in not installed reads as nullptr, as a failed class lookup does on the device.
// Main thread only. Call reset() before the process ends, so a running encoding is stopped
// while everything it uses still exists.

#include "platform/device/FileChooserPlugin.h"
#include "platform/device/NativePlugin.h"
#include "platform/device/StorageAccessPlugin.h"

#include <memory>
#include <string>

namespace morvane {

class DevicePlugins {
public:
    struct Set {
        std::shared_ptr<StorageAccessPlugin> storageAccess;
        std::shared_ptr<NativePlugin> native;
        std::shared_ptr<FileChooserPlugin> fileChooser;
    };

    DevicePlugins() = delete;

    static void install(Set plugins);
    /// The desktop stand-ins. `shareAppUrl` is the page "share app" opens (empty: none).
    static void installDesktop(std::string shareAppUrl = {});
    /// Drops every plug-in.
    static void reset();

    static const std::shared_ptr<StorageAccessPlugin>& storageAccess();
    static const std::shared_ptr<NativePlugin>& native();
    static const std::shared_ptr<FileChooserPlugin>& fileChooser();
};

}  // namespace morvane
