#include "AppSession.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace morvane {

namespace {

constexpr const char* kWindowName = "Morvane";

// Under AddressSanitizer the GL driver is unloaded before the leak check, so its allocations carry
// no module name a suppression could match, and full unwinding makes every allocation so slow that
// the app misses its deadlines. The app's own code is leak-checked by the unit tests instead.
std::string sanitizerOptions() {
    const char* inherited = std::getenv("ASAN_OPTIONS");
    return std::string("ASAN_OPTIONS=") + (inherited ? inherited : "") + ":detect_leaks=0";
}

std::filesystem::path freshHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvane-home-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary home folder");
    return pattern;
}

}  // namespace

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TempHome::TempHome() : path_(freshHome()) {}

TempHome::~TempHome() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

AppSession::AppSession(AppOptions options)
    : home_(options.home.empty() ? freshHome() : options.home),
      ownHome_(options.home.empty()),
      screenFile_(home_ / "screen.txt"),
      display_(options.screenWidth, options.screenHeight) {
    std::filesystem::create_directories(home_);
    std::filesystem::remove(screenFile_);
    // The app's log goes to a file of its home, appended to over the starts that share the home.
    const int logFd = ::open((home_ / "app.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // x11 explicitly, so a Wayland session around the test changes nothing.
    std::vector<std::string> environment{display_.environmentEntry(), "SDL_VIDEODRIVER=x11", sanitizerOptions(),
                                         "HOME=" + home_.string(), "XDG_DATA_HOME=" + (home_ / ".local/share").string(),
                                         "XDG_CONFIG_HOME=" + (home_ / ".config").string(),
                                         "XDG_CACHE_HOME=" + (home_ / ".cache").string(),
                                         "MORVANE_SCREEN_FILE=" + screenFile_.string()};
    environment.insert(environment.end(), options.environment.begin(), options.environment.end());
    app_ = std::make_unique<Subprocess>(std::vector<std::string>{MORVANE_APP},
                                        SpawnOptions{.environment = std::move(environment), .stderrFd = logFd});
    if (logFd >= 0) ::close(logFd);
    // Short waits, so an app that dies at start fails the test at once rather than after the whole limit.
    std::string output;
    for (int second = 0; second < 20; ++second) {
        if (xdriver({"wait", kWindowName, "1"}, &output)) {
            windowId_ = output.substr(0, output.find('\n'));
            if (options.waitForMainScreen && !waitForScreen("Main", std::chrono::seconds(20)))
                throw std::runtime_error("the main screen did not come up (the app shows \"" + screen() + "\")");
            // The pointer rests in the window's top-left corner, on the top bar beside its
            // buttons: it hovers neither a control nor the object (whose brush ring would follow it).
            moveMouse(1, 1);
            return;
        }
        if (const auto status = app_->waitForExit(std::chrono::milliseconds(0)))
            throw std::runtime_error("the app ended with status " + std::to_string(*status) +
                                     " before its window appeared");
    }
    throw std::runtime_error("the app's window did not appear");
}

AppSession::~AppSession() {
    app_.reset();  // the app ends before its home goes
    // The app's own words on what went wrong go with a failed test, as its home is removed.
    if (::testing::Test::HasFailure()) {
        const std::string text = log();
        constexpr std::size_t kTail = 6000;
        std::fprintf(stderr, "--- app log (last %zu bytes) ---\n%s\n--- end of app log ---\n", kTail,
                     text.substr(text.size() > kTail ? text.size() - kTail : 0).c_str());
    }
    std::error_code error;
    if (ownHome_) std::filesystem::remove_all(home_, error);
}

std::string AppSession::log() const { return readText(home_ / "app.log"); }

std::string AppSession::screen() const { return readText(screenFile_); }

bool AppSession::waitForLog(const std::string& text, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit * MORVANE_APP_SLOWDOWN;
    while (log().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool AppSession::eventually(const std::function<bool()>& check, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit * MORVANE_APP_SLOWDOWN;
    while (!check()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return true;
}

bool AppSession::waitForScreen(const std::string& name, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit * MORVANE_APP_SLOWDOWN;
    while (screen() != name) {
        if (std::chrono::steady_clock::now() >= deadline || !app_->running()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool AppSession::closeWindow() { return xdriver({"close", kWindowName}); }

bool AppSession::closeDiscardingChanges(int yesX, int yesY) {
    // The unsaved-changes dialog in the middle of the window: "Yes" left, "Cancel" right.
    if (!closeWindow()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1500) * MORVANE_APP_SLOWDOWN);
    return moveMouse(yesX, yesY) && click(1);
}

void AppSession::terminate() { app_->signal(SIGTERM); }

bool AppSession::screenshot(const std::filesystem::path& file) { return xdriver({"screenshot", file.string()}); }

bool AppSession::moveMouse(int x, int y) {
    return xdotool({"mousemove", "--sync", "--window", windowId_, std::to_string(x), std::to_string(y)});
}

bool AppSession::click(int button) { return xdotool({"click", std::to_string(button)}); }

bool AppSession::mouseDown(int button) { return xdotool({"mousedown", std::to_string(button)}); }

bool AppSession::mouseUp(int button) { return xdotool({"mouseup", std::to_string(button)}); }

bool AppSession::stroke(int x, int y, int steps, int stepX, int wobble) {
    if (!moveMouse(x, y) || !mouseDown(1)) return false;
    for (int step = 1; step <= steps; ++step) {
        if (!moveMouse(x + step * stepX, y + (step % 2) * wobble)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(40) * MORVANE_APP_SLOWDOWN);
    }
    return mouseUp(1);
}

bool AppSession::key(const std::string& keysym) { return xdotool({"key", keysym}); }

bool AppSession::resizeWindow(int width, int height) {
    // Without a window manager the window keeps its place: put it at the screen's corner.
    return xdotool({"windowmove", "--sync", windowId_, "0", "0"}) &&
           xdotool({"windowsize", "--sync", windowId_, std::to_string(width), std::to_string(height)});
}

bool AppSession::moveWindow(int x, int y) {
    return xdotool({"windowmove", "--sync", windowId_, std::to_string(x), std::to_string(y)});
}

bool AppSession::type(const std::string& text) { return xdotool({"type", "--delay", "20", text}); }

bool AppSession::xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    return runCommand(args, {display_.environmentEntry()}).status == 0;
}

bool AppSession::xdriver(std::vector<std::string> args, std::string* output) {
    args.insert(args.begin(), MORVANE_XDRIVER);
    CommandResult result = runCommand(args, {display_.environmentEntry()}, std::chrono::seconds(30));
    if (output) *output = std::move(result.output);
    return result.status == 0;
}

}  // namespace morvane
