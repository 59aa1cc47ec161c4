#pragma once
// The app under test: build/morvane started on its own virtual display, with the means to drive it
// (xdotool for mouse and keys, morvane_xdriver for closing the window and screenshots).
// Mouse positions here are X11 window coordinates: pixels from the window's top-left corner.

#include "Subprocess.h"
#include "VirtualDisplay.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

class AppSession {
public:
    static constexpr int kScreenWidth = 1280, kScreenHeight = 800;

    // Starts the app and waits until its window is on screen; throws std::runtime_error otherwise.
    AppSession();

    const VirtualDisplay& display() const { return display_; }
    bool running() { return app_->running(); }
    std::optional<int> waitForExit(std::chrono::milliseconds limit) { return app_->waitForExit(limit); }

    // Asks the window to close as a window manager's close button does; false when no such window.
    bool closeWindow();
    // Whole-screen RGB PNG.
    bool screenshot(const std::filesystem::path& file);

    bool moveMouse(int x, int y);
    bool click(int button);  // X11 buttons: 1 left, 2 middle, 3 right, 4 / 5 wheel up / down
    bool mouseDown(int button);
    bool mouseUp(int button);
    bool key(const std::string& keysym);  // X keysym names, with modifiers: "ctrl+z", "Return"
    bool type(const std::string& text);

private:
    bool xdotool(std::vector<std::string> args);
    bool xdriver(std::vector<std::string> args, std::string* output = nullptr);

    VirtualDisplay display_;
    std::unique_ptr<Subprocess> app_;
    std::string windowId_;
};

}  // namespace morvane
