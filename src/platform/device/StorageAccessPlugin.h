#pragma once
// The storage-access part of the makers' stylus plug-in. RequestStorageAccess answers later
// through PluginMessages to PluginReceiver::stylus with "requestComplete" and "1" when access
// was granted. A call that fails throws std::runtime_error.

namespace morvane {

class StorageAccessPlugin {
public:
    virtual ~StorageAccessPlugin() = default;

    /// Refreshes hasStorageAccess().
    virtual void CheckStorageAccess() = 0;
    virtual bool hasStorageAccess() const = 0;
    /// Access may still be requested.
    virtual bool canRequest() const = 0;
    virtual void RequestStorageAccess() = 0;
    /// Opens the system's settings page of the app.
    virtual void openSettings() = 0;
};

}  // namespace morvane
