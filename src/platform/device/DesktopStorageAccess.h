#pragma once
// Storage access on the desktop: always granted, so there is nothing to request; a request
// answers "1" all the same, as the device does once the user has agreed.

#include "platform/device/StorageAccessPlugin.h"

namespace morvane {

class DesktopStorageAccess final : public StorageAccessPlugin {
public:
    void CheckStorageAccess() override {}
    bool hasStorageAccess() const override { return true; }
    bool canRequest() const override { return false; }
    void RequestStorageAccess() override;
    /// The desktop has no settings page per app.
    void openSettings() override {}
};

}  // namespace morvane
