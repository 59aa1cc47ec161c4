/*
 * Holds the installed plug-ins in one function-local static set. Installing replaces the whole set
 * at once, and the getters return references into it, so a reference kept across an install or
 * reset shows the new content.
 */
#include "platform/device/DevicePlugins.h"

#include "platform/device/DesktopFileChooser.h"
#include "platform/device/DesktopNativePlugin.h"
#include "platform/device/DesktopStorageAccess.h"

namespace morvane {
namespace {

DevicePlugins::Set& installed() {
    static DevicePlugins::Set plugins;
    return plugins;
}

}  // namespace

void DevicePlugins::install(Set plugins) { installed() = std::move(plugins); }

void DevicePlugins::installDesktop(std::string shareAppUrl) {
    install(Set{std::make_shared<DesktopStorageAccess>(), std::make_shared<DesktopNativePlugin>(),
                std::make_shared<DesktopFileChooser>(std::move(shareAppUrl))});
}

// Releases this set's references; a plug-in also held elsewhere lives on.
void DevicePlugins::reset() { installed() = Set{}; }

const std::shared_ptr<StorageAccessPlugin>& DevicePlugins::storageAccess() { return installed().storageAccess; }
const std::shared_ptr<NativePlugin>& DevicePlugins::native() { return installed().native; }
const std::shared_ptr<FileChooserPlugin>& DevicePlugins::fileChooser() { return installed().fileChooser; }

}  // namespace morvane
