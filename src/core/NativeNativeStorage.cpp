// NativeNative: the storage folder, its read-outs and the data-folder copy.

#include "core/Application.h"
#include "core/DataFolderCopy.h"
#include "core/Message.h"
#include "core/NativeNative.h"
#include "core/StorageRule.h"
#include "core/Translator.h"
#include "core/WaitingScreen.h"
#include "core/popMessage.h"
#include "platform/base/Log.h"
#include "platform/device/DevicePlugins.h"
#include "platform/device/NativePlugin.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"
#include "platform/store/PrefStore.h"

#include <exception>
#include <stdexcept>

namespace morvane {
namespace {

// Replaces every `$` by `dollar` and every `@` by `at` in one pass, so a path that itself holds
// "$" or "@" is not replaced again.
std::string fillIn(std::string_view text, std::string_view dollar, std::string_view at) {
    std::string filled;
    for (char c : text) {
        // With "$ to @", source "/a@b/" and target "/c/", the result is "/a@b/ to /c/": only
        // characters of the template are tested, not the text put in.
        if (c == '$') filled += dollar;
        else if (c == '@') filled += at;
        else filled += c;
    }
    return filled;
}

// Shown for missing access and also when source and target overlap.
void accessNeeded() { Message("@storage_permission_needed", "@sorage_copy_warning", Message::type::ok, "@ok"); }

}  // namespace

// The order matters. The access state is read first because getStoragePath and the read-outs
// depend on it, the plug-in comes next, and the folder read-out is last so that it shows the path
// just decided. Without preferences, or with any stored value other than 1, access counts as not
// granted.
void NativeNative::start() {
    ApplicationPersistentDataPath = dataFolder().string();
    hasStorageAcess = Application::preferences && Application::preferences->getInt(StorageRule::accessKey) == 1;
    if (textview_storage) textview_storage(hasStorageAcess ? "@external" : "@internal");
    if (textview_has_storage_perm) textview_has_storage_perm(hasStorageAcess ? "@yes" : "@no");

    nativeNativeContext = DevicePlugins::native();
    if (!nativeNativeContext) {
        popMessage::show("error code 20", popMessage::type::error);
    } else {
        try {
            android_version = nativeNativeContext->getAndroidVersion();
            // Has to precede getStoragePath, which passes this flag to the rule. The version code
            // comes last, so a failure there does not cost the storage path.
            isAndroid11 = nativeNativeContext->getifAndroid11();
            getStoragePath();
            versionCode = nativeNativeContext->versionCode();
        } catch (const std::exception& e) {
            Log::warning(std::string("native plug-in: ") + e.what());  // the values reached so far stand
        }
    }
    if (text_storage_path) text_storage_path(GetInternalFilesDir());
}

std::string NativeNative::GetInternalFilesDir() {
    // Depends on statics that start fills in; before that, access is false and both paths are
    // empty.
    return StorageRule::GetInternalFilesDir(hasStorageAcess, storagePath, ApplicationPersistentDataPath);
}

void NativeNative::getStoragePath() {
    // The plug-in pointer goes in raw and may be null here, as this method does not use plugin()
    // and so does not throw for a missing one.
    const StorageRule::Path path = StorageRule::getStoragePath(hasStorageAcess, isAndroid11, ApplicationPersistentDataPath,
                                                               Application::preferences, nativeNativeContext.get());
    use_documents_folder = path.use_documents_folder;
    storagePath = path.storagePath;
}

bool NativeNative::data_folder_exists() {
    return Files::isFolder(std::filesystem::path(ApplicationPersistentDataPath) / "Morvane");
}

void NativeNative::open_morvane_folder() {
    const std::string folder = GetInternalFilesDir();
    try {
        std::string error;
        // A folder that cannot be created is turned into an exception, so it ends in the same log
        // line and toast as a missing plug-in.
        if (!Files::createFolder(folder, &error)) throw std::runtime_error(error);
        plugin().open_morvane_folder(folder);
    } catch (const std::exception& e) {
        Log::warning(std::string("cannot open the storage folder: ") + e.what());
        popMessage::show("@failed", popMessage::type::error);
    }
}

std::string NativeNative::get_documents_path() {
    try {
        return plugin().get_documents_path();
    } catch (const std::exception& e) {
        Log::warning(e.what());
        return {};
    }
}

bool NativeNative::has_google_services() {
    try {
        // The plug-in answers with text; anything but exactly "true" counts as no.
        return plugin().isGooglePlayServicesAvailable() == "true";
    } catch (const std::exception& e) {
        Log::warning(e.what());
        return false;
    }
}

void NativeNative::copy_files_from_internal() {
    if (!hasStorageAcess) return accessNeeded();
    std::string source = ApplicationPersistentDataPath;
    // Keeps a single separator: "/data/app" and "/data/app/" both become "/data/app/Morvane/".
    if (source.empty() || source.back() != '/') source += '/';
    source += "Morvane/";
    if (!Files::isFolder(source)) return popMessage::show("@internal_storage_is_not_used");
    const std::string target = GetInternalFilesDir();
    // A target that does not exist needs one confirmation. An existing one needs two: first the
    // warning below, then the one with both paths.
    if (!Files::exists(target)) return confirmCopy(source, target);
    // This text has only an "@" to fill, with the folder name; a "$" is replaced by itself and so
    // stays. The callback holds copies of the paths, because it runs after this method has
    // returned.
    Message("@copy_files_from_data_folder", fillIn(Translator::getValue("warning_morvane_folder_exists"), "$", "Morvane"),
            Message::type::yes_no, "@yes", "@cancel", Message::icon::warning,
            [this, source, target] { startTask(confirmCopyAfterDialog(source, target)); });
}

// The paths are taken by value: references would dangle once the coroutine is suspended and its
// caller has returned.
Task NativeNative::confirmCopyAfterDialog(std::string source, std::string target) {
    // One dialog at a time: wait until the one that asked has closed.
    co_await nextFrame();
    co_await nextFrame();
    confirmCopy(source, target);
}

void NativeNative::confirmCopy(const std::string& source, const std::string& target) {
    // Also nested folders, resolved: copying a folder into itself would never end.
    if (DataFolderCopy::overlaps(source, target)) return accessNeeded();
    // Here "$" stands for the source and "@" for the target.
    Message("@copy_files_from_data_folder", fillIn(Translator::getValue("warning_copy_files"), source, target),
            Message::type::yes_no, "@start", "@cancel", Message::icon::warning,
            [this, source, target] { copy_files_from_internal_confirmed(source, target); });
}

void NativeNative::copy_files_from_internal_confirmed(std::string internal_, std::string external_) {
    startTask(copyTask(std::move(internal_), std::move(external_)));
}

Task NativeNative::copyTask(std::string source, std::string target) {
    co_await nextFrame();
    WaitingScreen::show("@copying");
    // Gives the waiting screen time to appear, because the copy below runs in one go without
    // suspending and no frame is drawn by this thread meanwhile.
    co_await waitSeconds(0.3);
    co_await nextFrame();
    const DataFolderCopy::Result result = DataFolderCopy::run(source, target);
    if (!result.ok) {
        Log::warning("data-folder copy failed: " + result.error);
        WaitingScreen::hide();
        Message("@copy_files_from_data_folder", Translator::getValue("failed") + "\n" + result.error,
                Message::type::ok, "@ok", "@no", Message::icon::error);
        // After a failure the app stays open. Only a successful copy goes on to quit, about four
        // seconds after it ends.
        co_return;
    }
    Log::info("copied " + std::to_string(result.files) + " files from \"" + source + "\" to \"" + target + "\"");
    WaitingScreen::show("@done");
    co_await waitSeconds(2);
    WaitingScreen::show("@closing_app");
    co_await waitSeconds(2);
    Application::Quit();
}

}  // namespace morvane
