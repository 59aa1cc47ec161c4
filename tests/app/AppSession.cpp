#include "AppSession.h"

#include <cstdlib>
#include <stdexcept>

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

}  // namespace

AppSession::AppSession() : display_(kScreenWidth, kScreenHeight) {
    // x11 explicitly, so a Wayland session around the test changes nothing.
    app_ = std::make_unique<Subprocess>(
        std::vector<std::string>{MORVANE_APP},
        SpawnOptions{.environment = {display_.environmentEntry(), "SDL_VIDEODRIVER=x11", sanitizerOptions()}});
    // Short waits, so an app that dies at start fails the test at once rather than after the whole limit.
    std::string output;
    for (int second = 0; second < 20; ++second) {
        if (xdriver({"wait", kWindowName, "1"}, &output)) {
            windowId_ = output.substr(0, output.find('\n'));
            return;
        }
        if (const auto status = app_->waitForExit(std::chrono::milliseconds(0)))
            throw std::runtime_error("the app ended with status " + std::to_string(*status) +
                                     " before its window appeared");
    }
    throw std::runtime_error("the app's window did not appear");
}

bool AppSession::closeWindow() { return xdriver({"close", kWindowName}); }

bool AppSession::screenshot(const std::filesystem::path& file) { return xdriver({"screenshot", file.string()}); }

bool AppSession::moveMouse(int x, int y) {
    return xdotool({"mousemove", "--sync", "--window", windowId_, std::to_string(x), std::to_string(y)});
}

bool AppSession::click(int button) { return xdotool({"click", std::to_string(button)}); }

bool AppSession::mouseDown(int button) { return xdotool({"mousedown", std::to_string(button)}); }

bool AppSession::mouseUp(int button) { return xdotool({"mouseup", std::to_string(button)}); }

bool AppSession::key(const std::string& keysym) { return xdotool({"key", keysym}); }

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
