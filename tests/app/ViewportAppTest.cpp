// The viewport in the real app: an idle scene renders nothing and costs (almost) no CPU, and
// mouse, wheel and keys move the view.

#include "AppSession.h"
#include "Screenshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace morvane {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kCountVariable = "MORVANE_RENDER_COUNT_FILE";

fs::path tempFile(const std::string& name) {
    return fs::temp_directory_path() / ("morvane_viewport_" + std::to_string(getpid()) + "_" + name);
}

// The app started with the render-count file in its environment, and its process id.
class ViewportApp {
public:
    ViewportApp() : countFile_(tempFile("renders")) {
        fs::remove(countFile_);
        setenv(kCountVariable, countFile_.c_str(), 1);
        app_ = std::make_unique<AppSession>();
        unsetenv(kCountVariable);
        pid_ = findPid();
    }
    ~ViewportApp() { fs::remove(countFile_); }

    AppSession& session() { return *app_; }
    int pid() const { return pid_; }

    // Renders so far; -1 before the first.
    int renders() const {
        const std::string text = readText(countFile_);
        int value = -1;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

    // User plus system CPU seconds of the app so far.
    double cpuSeconds() const {
        const std::string stat = readText("/proc/" + std::to_string(pid_) + "/stat");
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
        // After the name: state is field 3, utime 14 and stime 15.
        const double ticks = std::stod(values.at(11)) + std::stod(values.at(12));
        return ticks / double(sysconf(_SC_CLK_TCK));
    }

    void expectCleanExit() {
        ASSERT_TRUE(app_->running());
        ASSERT_TRUE(app_->closeWindow());
        EXPECT_EQ(app_->waitForExit(10s), std::optional<int>(0));
    }

private:
    // The app's process: its binary, with our count file in its environment (the display
    // server started with it too).
    int findPid() const {
        const std::string entry = std::string(kCountVariable) + "=" + countFile_.string();
        const fs::path binary = fs::canonical(MORVANE_APP);
        for (const fs::directory_entry& dir : fs::directory_iterator("/proc")) {
            const std::string name = dir.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            std::error_code error;
            if (fs::read_symlink(dir.path() / "exe", error) != binary) continue;
            const std::string environment = readText(dir.path() / "environ");
            std::istringstream variables(environment);
            for (std::string variable; std::getline(variables, variable, '\0');)
                if (variable == entry) return std::stoi(name);
        }
        return -1;
    }

    fs::path countFile_;
    std::unique_ptr<AppSession> app_;
    int pid_ = -1;
};

// Share of pixels that differ between two screenshots of the same size.
double changedShare(const Screenshot& a, const Screenshot& b) {
    EXPECT_EQ(a.rgb.size(), b.rgb.size());
    return a.changed(b);
}

TEST(ViewportApp, AnIdleSceneRendersNothingAndUsesAlmostNoCpu) {
    ViewportApp app;
    ASSERT_GT(app.pid(), 0);
    std::this_thread::sleep_for(3s * MORVANE_APP_SLOWDOWN);  // start-up settles
    const int rendersBefore = app.renders();
    EXPECT_GE(rendersBefore, 1) << "the first frame renders";
    const double cpuBefore = app.cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(10s);
    const double cpu = app.cpuSeconds() - cpuBefore;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(app.renders(), rendersBefore) << "idle frames render nothing";
    // A loop that spins would use a whole core.
    EXPECT_LT(cpu / wall, MORVANE_IDLE_CPU_LIMIT) << cpu << " s of CPU in " << wall << " s";
    std::printf("idle: %d renders before, %.3f s CPU over %.1f s (%.2f %%)\n", rendersBefore, cpu, wall,
                100.0 * cpu / wall);
    app.expectCleanExit();
}

TEST(ViewportApp, MouseDragWheelAndKeysMoveTheView) {
    ViewportApp app;
    AppSession& session = app.session();
    std::this_thread::sleep_for(1s);
    const Screenshot start = Screenshot::take(session, "viewport_app_start");
    ASSERT_FALSE(start.empty());

    // A drag from empty space (the top-left corner) orbits the view.
    const int rendersBefore = app.renders();
    ASSERT_TRUE(session.moveMouse(120, 100));
    ASSERT_TRUE(session.mouseDown(1));
    for (int step = 1; step <= 10; ++step) {
        ASSERT_TRUE(session.moveMouse(120 + step * 30, 100 + step * 8));
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(session.mouseUp(1));
    std::this_thread::sleep_for(500ms);
    const Screenshot orbited = Screenshot::take(session, "viewport_app_orbited");
    EXPECT_GT(app.renders(), rendersBefore);
    EXPECT_GT(changedShare(start, orbited), 0.01) << "the drag turned the view";

    // The wheel dollies closer.
    ASSERT_TRUE(session.moveMouse(640, 400));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(session.click(4));
    std::this_thread::sleep_for(500ms);
    const Screenshot dollied = Screenshot::take(session, "viewport_app_dollied");
    EXPECT_GT(changedShare(orbited, dollied), 0.01) << "the wheel moved the camera";

    // P switches to orthographic, 7 to the top view.
    ASSERT_TRUE(session.key("p"));
    std::this_thread::sleep_for(500ms);
    const Screenshot orthographic = Screenshot::take(session, "viewport_app_orthographic");
    EXPECT_GT(changedShare(dollied, orthographic), 0.01) << "the projection changed";
    ASSERT_TRUE(session.key("7"));
    std::this_thread::sleep_for(500ms);
    EXPECT_GT(changedShare(orthographic, Screenshot::take(session, "viewport_app_top")), 0.01) << "the top view";

    // Nothing more happens once the input stops.
    const int settled = app.renders();
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(app.renders(), settled);
    app.expectCleanExit();
}

TEST(ViewportApp, ATapOnTheViewAxesWidgetTurnsTheViewAndIdleFramesStayUnrendered) {
    ViewportApp app;
    AppSession& session = app.session();
    std::this_thread::sleep_for(1s * MORVANE_APP_SLOWDOWN);
    const Screenshot start = Screenshot::take(session, "viewport_app_axes_start");
    ASSERT_FALSE(start.empty());
    // The +x end-point, right of the widget's centre (192 and 184 reference units from the
    // top-left corner, beside the tool strip and under the top bar; 1280 x 800 shows 0.625
    // pixels per unit).
    ASSERT_TRUE(session.moveMouse(120 + 37, 115));
    ASSERT_TRUE(session.click(1));
    // The snap renders at least 30 frames, more slowly on a loaded machine; then it stops.
    int settled = -1;
    for (int i = 0; i < 20 && app.renders() != settled; ++i) {
        settled = app.renders();
        std::this_thread::sleep_for(1s);
    }
    EXPECT_EQ(app.renders(), settled) << "the snap ended";
    const Screenshot snapped = Screenshot::take(session, "viewport_app_axes_snapped");
    EXPECT_GT(changedShare(start, snapped), 0.01) << "the view turned to the x side";
    app.expectCleanExit();
}

}  // namespace
}  // namespace morvane
