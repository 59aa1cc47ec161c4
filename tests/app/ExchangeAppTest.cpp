// Export and import in the real app: the side menu's "Export mesh" opens the export panel, whose
// button writes the scene's sphere into the storage folder's "Exports/OBJs"; the side menu's
// "Import OBJ" then brings that file back through the file chooser as a second object of the
// same vertex count.

#include "AppSession.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Window pixels in the 1280 x 800 window: the side-menu button and its two exchange rows, the
// export panel's button and the import panel's button.
constexpr int kSideX = 22, kSideY = 25;
constexpr int kExportRowX = 96, kExportRowY = 157, kImportRowX = 91, kImportRowY = 195;
constexpr int kExportX = 737, kExportY = 566, kImportX = 737, kImportY = 538;

void press(AppSession& app, int x, int y) {
    ASSERT_TRUE(app.moveMouse(x, y));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(600ms * MORVANE_APP_SLOWDOWN);
}

fs::path findFile(const fs::path& home, const std::string& name) {
    for (const auto& entry : fs::recursive_directory_iterator(home))
        if (entry.path().filename() == name) return entry.path();
    return {};
}

TEST(ExchangeApp, TheSphereGoesOutAsObjAndComesBackThroughTheImportPanel) {
    const TempHome temp;
    AppSession app({.home = temp.path()});
    std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);  // the default sphere
    press(app, kSideX, kSideY);
    press(app, kExportRowX, kExportRowY);
    Screenshot::take(app, "exchange_export_panel");
    press(app, kExportX, kExportY);
    ASSERT_TRUE(app.waitForLog("exported ", 20s)) << app.log();
    const fs::path file = findFile(temp.path(), "Unnamed.obj");
    ASSERT_FALSE(file.empty()) << app.log();
    EXPECT_EQ(file.parent_path().filename(), "OBJs");
    EXPECT_EQ(file.parent_path().parent_path().filename(), "Exports");

    press(app, kSideX, kSideY);
    press(app, kImportRowX, kImportRowY);
    Screenshot::take(app, "exchange_import_panel");
    // The import panel's button, then the desktop file chooser's path entry.
    press(app, kImportX, kImportY);
    ASSERT_TRUE(app.type(file.string()));
    ASSERT_TRUE(app.key("Return"));
    ASSERT_TRUE(app.waitForLog("imported Unnamed.obj", 20s)) << app.log();
    std::this_thread::sleep_for(1s * MORVANE_APP_SLOWDOWN);
    Screenshot::take(app, "exchange_imported");
    std::smatch counts;
    const std::string log = app.log();
    ASSERT_TRUE(std::regex_search(log, counts, std::regex("imported Unnamed.obj: ([0-9]+) vertices, 0 faces skipped")));
    // As many vertices as the file's vertex lines.
    std::ifstream in(file);
    int vertexLines = 0;
    for (std::string line; std::getline(in, line);) vertexLines += line.rfind("v ", 0) == 0;
    EXPECT_GT(vertexLines, 100);
    EXPECT_EQ(std::stoi(counts[1].str()), vertexLines);
    ASSERT_TRUE(app.closeDiscardingChanges());
}

}  // namespace
}  // namespace morvane
