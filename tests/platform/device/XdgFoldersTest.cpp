/*
 * Checks how the documents and home folders are worked out on a Linux desktop. The functions take
 * the environment as a lookup function, so the tests pass their own variables and leave those of
 * the process alone. A user-dirs.dirs file is written to a temporary configuration folder, and the
 * resulting path is compared.
 */
#include "platform/device/XdgFolders.h"
#include "platform/store/Files.h"

#include "../store/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace morvane {
namespace {

namespace fs = std::filesystem;

TEST(XdgFoldersTest, DocumentsFolderFollowsUserDirsThenTheVariableThenHome) {
    TempFolder temp;
    const std::string home = (temp / "home").string();
    const std::string config = (temp / "config").string();
    struct Case {
        const char* name;
        std::optional<std::string> userDirs;  // content of user-dirs.dirs; nullopt: no file
        const char* variable;                 // $XDG_DOCUMENTS_DIR, nullptr: unset
        std::string expected;
    };
    // The file's entry beats the variable, as the first case shows, and the variable beats the
    // default, Documents below home. An entry that equals home itself counts as switched off, so
    // "$HOME/" falls through to "/env/docs". Relative, unquoted and commented entries are passed
    // over in the same way, and a relative variable is ignored too.
    const Case cases[] = {
        {"home-relative entry", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "/env/docs",
         home + "/Docs"},
        {"absolute entry with spaces", "# comment\n  XDG_DOCUMENTS_DIR=\"/data/My Docs\"  \n", nullptr, "/data/My Docs"},
        {"escaped quotes", R"(XDG_DOCUMENTS_DIR="$HOME/My \"Docs\"")", nullptr, home + "/My \"Docs\""},
        {"the last entry wins", "XDG_DOCUMENTS_DIR=\"/a\"\nXDG_DOCUMENTS_DIR=\"/b\"\n", nullptr, "/b"},
        {"switched off ($HOME)", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/env/docs", "/env/docs"},
        {"relative entry", "XDG_DOCUMENTS_DIR=\"Docs\"\n", nullptr, home + "/Documents"},
        {"no expansion of $HOMEX", "XDG_DOCUMENTS_DIR=\"$HOMEX/Docs\"\n", nullptr, home + "/Documents"},
        {"unquoted entry", "XDG_DOCUMENTS_DIR=/x\n", nullptr, home + "/Documents"},
        {"commented entry", "#XDG_DOCUMENTS_DIR=\"/x\"\n", nullptr, home + "/Documents"},
        {"no file, variable", std::nullopt, "/env/docs", "/env/docs"},
        {"no file, relative variable", std::nullopt, "env/docs", home + "/Documents"},
        {"no file, nothing set", std::nullopt, nullptr, home + "/Documents"},
    };
    for (const Case& c : cases) {
        // Drops the previous case's file, so that a case without one really finds none.
        Files::remove(config);
        if (c.userDirs) {
            ASSERT_TRUE(Files::createFolder(config));
            ASSERT_TRUE(Files::writeText(fs::path(config) / "user-dirs.dirs", *c.userDirs));
        }
        std::map<std::string, std::string> environment{{"HOME", home}, {"XDG_CONFIG_HOME", config}};
        // Added only when given, so an unset variable is looked up as null and not as an empty
        // text.
        if (c.variable) environment["XDG_DOCUMENTS_DIR"] = c.variable;
        // Returns pointers into the map, which stay valid because the map is not changed after
        // this point.
        const auto getenv = [&environment](const char* name) -> const char* {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        };
        // The expected folders are not created, so the answer must not depend on their existence.
        EXPECT_EQ(XdgFolders::documents(getenv), fs::path(c.expected)) << c.name;
    }
}

TEST(XdgFoldersTest, ConfigFolderDefaultsToDotConfigAndHomeNeedsAnAbsolutePath) {
    TempFolder home;
    ASSERT_TRUE(Files::createFolder(home / ".config"));
    ASSERT_TRUE(Files::writeText(home / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n"));
    const std::string homeText = home.path().string();
    // Every name but HOME is unset, including XDG_CONFIG_HOME, so the file can only be found
    // through the default .config below home.
    const auto withHome = [&homeText](const char* name) -> const char* {
        return std::string_view(name) == "HOME" ? homeText.c_str() : nullptr;
    };
    EXPECT_EQ(XdgFolders::documents(withHome), home / "Papers");

    const auto relativeHome = [](const char* name) -> const char* {
        return std::string_view(name) == "HOME" ? "relative/home" : nullptr;
    };
    // A relative HOME is not used. Which absolute folder replaces it depends on the machine, so
    // only that property is checked.
    EXPECT_TRUE(XdgFolders::home(relativeHome).is_absolute());
}

}  // namespace
}  // namespace morvane
