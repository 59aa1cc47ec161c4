#include "core/StorageRule.h"

#include "platform/device/NativePlugin.h"
#include "platform/store/PrefStore.h"

namespace morvane {

StorageRule::Path StorageRule::getStoragePath(bool hasStorageAcess, bool isAndroid11, std::string_view privateFolder,
                                              const PrefStore* prefs, NativePlugin* plugin) {
    if (!hasStorageAcess) return {};
    Path path;
    path.use_documents_folder = prefs && prefs->hasKey(documentsFolderKey) && prefs->getInt(documentsFolderKey) == 1;
    if (isAndroid11 && !path.use_documents_folder) {
        path.storagePath = privateFolder;
        return path;
    }
    if (!isAndroid11) path.use_documents_folder = false;
    path.storagePath = plugin ? plugin->getStoragePath(path.use_documents_folder) : std::string(privateFolder);
    return path;
}

std::string StorageRule::GetInternalFilesDir(bool hasStorageAcess, std::string_view storagePath,
                                             std::string_view privateFolder) {
    // An unknown storage path (no plug-in, a failed query) falls back to the private folder
    // rather than a folder relative to wherever the process runs.
    std::string folder(hasStorageAcess && !storagePath.empty() ? storagePath : privateFolder);
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + "Morvane/";
}

}  // namespace morvane
