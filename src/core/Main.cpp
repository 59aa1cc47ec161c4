/*
 * Settles whether shared storage is open to the app and which folder it uses, and keeps the
 * results in statics. awake() fetches the plug-ins and registers for the access answer, start()
 * runs the check, and requestComplete() repeats its last steps when an answer arrives. Both routes
 * work out the path first and then call finishCheck(), which publishes the result.
 */
#include "core/Main.h"

#include "core/Application.h"
#include "core/StorageRule.h"
#include "core/TemporaryFiles.h"
#include "platform/base/Log.h"
#include "platform/device/DevicePlugins.h"
#include "platform/device/NativePlugin.h"
#include "platform/device/StorageAccessPlugin.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"
#include "platform/store/PrefStore.h"

#include <exception>

namespace morvane {

void Main::awake() {
    spenplugin_MainActivity = DevicePlugins::storageAccess();
    nativeNativeContext = DevicePlugins::native();
    answers_.add(PluginReceiver::stylus, "requestComplete", [this](const std::string& g) { requestComplete(g); });
}

// The registered callback captures this, so it has to go before the component does.
void Main::onDestroy() { answers_.clear(); }

void Main::start() {
    DoneChecking = false;
    // One try covers all the calls, so a throw also skips getStoragePath() and storagePath keeps
    // its earlier value. finishCheck() stands outside it and runs either way.
    try {
        if (spenplugin_MainActivity) {
            spenplugin_MainActivity->CheckStorageAccess();
            hasStorageAcess = spenplugin_MainActivity->hasStorageAccess();
            canRequest = spenplugin_MainActivity->canRequest();
        }
        if (nativeNativeContext) {
            android_version = nativeNativeContext->getAndroidVersion();
            isAndroid11 = nativeNativeContext->getifAndroid11();
        }
        getStoragePath();
    } catch (const std::exception& e) {
        Log::warning(std::string("start-up storage check: ") + e.what());
    }
    // Before anything writes again: what a killed run left half written is of no use.
    TemporaryFiles::removeLeftovers(GetInternalFilesDir(), dataFolder());
    finishCheck();
    Application::targetFrameRate = 60;
    Application::orientation = Application::ScreenOrientation::AutoRotation;
}

// Reads the access and version statics, so they must be set before the call.
void Main::getStoragePath() {
    const StorageRule::Path path = StorageRule::getStoragePath(hasStorageAcess, isAndroid11, dataFolder().string(),
                                                               Application::preferences, nativeNativeContext.get());
    use_documents_folder = path.use_documents_folder;
    storagePath = path.storagePath;
}

void Main::finishCheck() {
    // The preference is written before DoneChecking is raised, so code that waits for the flag
    // finds the new value. Without a preference store the flag is still raised.
    if (Application::preferences) Application::preferences->setInt(StorageRule::accessKey, hasStorageAcess ? 1 : 0);
    Application::savePreferences();
    DoneChecking = true;
}

std::string Main::GetInternalFilesDir() {
    return StorageRule::GetInternalFilesDir(hasStorageAcess, storagePath, dataFolder().string());
}

bool Main::data_folder_exists() { return Files::isFolder(dataFolder() / "Morvane"); }

void Main::getAccess() {
    if (!spenplugin_MainActivity) return;
    try {
        // Asked again because the answer may have changed since start(). The request's result is
        // not known here; it comes later through requestComplete().
        canRequest = spenplugin_MainActivity->canRequest();
        if (!hasStorageAcess && canRequest) spenplugin_MainActivity->RequestStorageAccess();
    } catch (const std::exception& e) {
        Log::warning(std::string("storage access request: ") + e.what());
    }
}

void Main::requestComplete(const std::string& granted) {
    // Anything but exactly "1", an empty text included, counts as refused.
    hasStorageAcess = granted == "1";
    try {
        getStoragePath();
    } catch (const std::exception& e) {
        Log::warning(std::string("storage path: ") + e.what());
    }
    finishCheck();
}

void Main::resetState() {
    hasStorageAcess = false;
    android_version = 0;
    isAndroid11 = false;
    storagePath.clear();
    use_documents_folder = false;
    DoneChecking = false;
}

}  // namespace morvane
