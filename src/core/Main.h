#pragma once
// The start-up storage check, on the loading screen: at its first frame it asks the stylus
// plug-in whether shared-storage access was granted, reads the OS version from the native
// plug-in, works out the storage path by the storage rule and hands the access state to the
// main screen through the preference "hasStorageAcess". It also removes the temporary files a
// killed run left behind (TemporaryFiles). A failing plug-in call leaves the values reached so
// far and the check still completes. Main thread only.

#include "platform/device/PluginListeners.h"
#include "platform/scene/Cloneable.h"

#include <memory>
#include <string>

namespace morvane {

class NativePlugin;
class StorageAccessPlugin;

class Main final : public Cloneable<Main> {
public:
    static inline bool hasStorageAcess = false;
    static inline int android_version = 0;
    static inline bool isAndroid11 = false;
    static inline std::string storagePath;
    static inline bool use_documents_folder = false;
    /// Raised when the check (or an access answer) is complete.
    static inline bool DoneChecking = false;

    /// The plug-ins, found when the component wakes; null when missing.
    std::shared_ptr<StorageAccessPlugin> spenplugin_MainActivity;
    std::shared_ptr<NativePlugin> nativeNativeContext;
    bool canRequest = false;

    /// The storage folder by the start-up screen's state, ending with "/".
    static std::string GetInternalFilesDir();
    /// Whether "Morvane" exists in the private data folder.
    static bool data_folder_exists();

    /// Asks for access when it is missing and may still be asked for.
    void getAccess();
    /// The plug-in's answer: "1" when access was granted.
    void requestComplete(const std::string& granted);

    /// Every static back to its start value (tests).
    static void resetState();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void getStoragePath();
    /// Stores the access state and raises DoneChecking.
    void finishCheck();

    PluginListeners answers_;
};

}  // namespace morvane
