#pragma once
// Where the storage folder "Morvane" lies. It is in shared storage only when access was granted
// and either the OS is older than Android 11 or the documents-folder setting is on; otherwise
// it is in the app's private data folder. The start-up screen and the main-screen bridge both
// decide it with these two steps, from their own copies of the state.

#include <string>
#include <string_view>

namespace morvane {

class NativePlugin;
class PrefStore;

class StorageRule {
public:
    /// The settings check box that keeps the folder in the documents folder (1 = on).
    static constexpr std::string_view documentsFolderKey = "Component_0_settings_use_documents_folder2_0";
    /// 1 when shared-storage access was granted at start-up.
    static constexpr std::string_view accessKey = "hasStorageAcess";

    struct Path {
        bool use_documents_folder = false;
        std::string storagePath;
    };

    StorageRule() = delete;

    /// The shared-storage base: "" without access; the private folder on Android 11 or later
    /// unless the setting is 1 (the plug-in is then not asked); else the plug-in's path, asked
    /// with the setting (always off below Android 11). `prefs` may be null (setting absent), and
    /// so may `plugin` (no plug-in: the private folder). A failing plug-in call throws.
    static Path getStoragePath(bool hasStorageAcess, bool isAndroid11, std::string_view privateFolder,
                               const PrefStore* prefs, NativePlugin* plugin);

    /// The storage folder, ending with "/": "Morvane/" under the storage path when access was
    /// granted and that path is known, else under the private folder.
    static std::string GetInternalFilesDir(bool hasStorageAcess, std::string_view storagePath,
                                           std::string_view privateFolder);
};

}  // namespace morvane
