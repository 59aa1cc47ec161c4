/*
 * Checks how the storage folder is chosen, in two steps. getStoragePath takes access, Android
 * version and preference, and asks the plug-in for a path only where the rule needs one.
 * GetInternalFilesDir then turns that path, or the private folder, into the final folder name.
 * Tables of cases drive both steps, and the last test covers absent or failing helpers.
 */
#include "NativeTestSupport.h"

#include "core/StorageRule.h"
#include "platform/store/PrefStore.h"

#include <gtest/gtest.h>

#include <optional>

namespace morvane {
namespace {

TEST(StorageRuleTest, FolderFollowsAccessAndroidVersionAndSetting) {
    const std::string priv = "/data/user/0/app/files";
    struct Case {
        bool access;
        bool android11;
        std::optional<int> setting;  // nullopt: the preference is absent
        std::optional<bool> askedWith;  // the plug-in's use_documents_folder; nullopt: not asked
        bool useDocuments;
        std::string folder;
    };
    // On Android 11 only a setting of exactly 1 leads to the plug-in, so 0, 2 and an absent value
    // stay private. Before it, the plug-in is asked with false whatever the setting. Without
    // access neither matters.
    const Case cases[] = {
        {false, true, std::nullopt, std::nullopt, false, priv + "/Morvane/"},
        {false, true, 1, std::nullopt, false, priv + "/Morvane/"},
        {false, false, 1, std::nullopt, false, priv + "/Morvane/"},
        {true, true, std::nullopt, std::nullopt, false, priv + "/Morvane/"},
        {true, true, 0, std::nullopt, false, priv + "/Morvane/"},
        {true, true, 2, std::nullopt, false, priv + "/Morvane/"},
        {true, true, 1, true, true, "/storage/emulated/0/Documents/Morvane/"},
        {true, false, std::nullopt, false, false, "/storage/emulated/0/Morvane/"},
        {true, false, 1, false, false, "/storage/emulated/0/Morvane/"},
    };
    for (const Case& c : cases) {
        // Never loaded or saved here, so the path need not exist.
        PrefStore prefs("/nonexistent/prefs.json");
        if (c.setting) prefs.setInt(StorageRule::documentsFolderKey, *c.setting);
        // Created anew for each row, so storagePathAsked holds that row's queries alone.
        test::FakeNativePlugin plugin;
        const StorageRule::Path path = StorageRule::getStoragePath(c.access, c.android11, priv, &prefs, &plugin);
        const std::string where = "access " + std::to_string(c.access) + ", android 11 " + std::to_string(c.android11) +
                                  ", setting " + (c.setting ? std::to_string(*c.setting) : "absent");
        EXPECT_EQ(path.use_documents_folder, c.useDocuments) << where;
        // Tests whether a query is expected, not its value: an expected false enters this branch
        // as well.
        if (c.askedWith) {
            EXPECT_EQ(plugin.storagePathAsked, std::vector<bool>{*c.askedWith}) << where;
        } else {
            EXPECT_TRUE(plugin.storagePathAsked.empty()) << where;
        }
        EXPECT_EQ(StorageRule::GetInternalFilesDir(c.access, path.storagePath, priv), c.folder) << where;
    }
}

TEST(StorageRuleTest, FolderAlwaysEndsWithOneSeparatorAndNeverFloats) {
    struct Case {
        bool access;
        const char* storagePath;
        const char* privateFolder;
        const char* folder;
    };
    // Paths with and without a trailing separator must give the same folder, and without access a
    // known storage path is ignored.
    const Case cases[] = {
        {false, "", "/data/files", "/data/files/Morvane/"},
        {false, "", "/data/files/", "/data/files/Morvane/"},
        {false, "/docs", "/data/files", "/data/files/Morvane/"},
        {true, "/docs", "/data/files", "/docs/Morvane/"},
        {true, "/docs/", "/data/files", "/docs/Morvane/"},
        // Access, but no storage path known (no plug-in, a failed query): the private folder, not
        // a "Morvane/" relative to wherever the process runs.
        {true, "", "/data/files", "/data/files/Morvane/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StorageRule::GetInternalFilesDir(c.access, c.storagePath, c.privateFolder), c.folder)
            << c.access << " " << c.storagePath << " " << c.privateFolder;
}

TEST(StorageRuleTest, MissingPreferencesOrPluginFallBackToThePrivateFolder) {
    const std::string priv = "/data/files";
    EXPECT_EQ(StorageRule::getStoragePath(true, true, priv, nullptr, nullptr).storagePath, priv);
    EXPECT_EQ(StorageRule::getStoragePath(true, false, priv, nullptr, nullptr).storagePath, priv);
    test::FakeNativePlugin failing;
    failing.failing = true;
    // A missing plug-in falls back quietly, but an exception from a present one passes through, so
    // the caller has to handle it.
    EXPECT_THROW(StorageRule::getStoragePath(true, false, priv, nullptr, &failing), std::runtime_error);
}

}  // namespace
}  // namespace morvane
