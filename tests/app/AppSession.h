#pragma once
// The app under test: build/morvane started on its own virtual display, with the means to drive it
// (xdotool for mouse and keys, morvane_xdriver for closing the window and screenshots).
// Mouse positions here are X11 window coordinates: pixels from the window's top-left corner.
//
// The app runs with its own home folder (HOME and the XDG folders inside it): a fresh one per
// session unless one is given, so no test sees another's preferences or files. By default the
// session starts once the main screen is up, past the logo and loading screens.

#include "Subprocess.h"
#include "VirtualDisplay.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

// The whole content of a file; empty when it cannot be read.
std::string readText(const std::filesystem::path& file);

// A fresh folder under the temporary directory, removed with its content at the end of scope: a
// home that several sessions share.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct AppOptions {
    // The app's home folder, kept afterwards; empty: a fresh one, removed with the session.
    std::filesystem::path home;
    // Wait in the constructor until the main screen is up.
    bool waitForMainScreen = true;
    // The virtual screen's size.
    int screenWidth = 1280;
    int screenHeight = 800;
    // Entries ("NAME=value") added to the app's environment.
    std::vector<std::string> environment;
};

class AppSession {
public:
    static constexpr int kScreenWidth = 1280, kScreenHeight = 800;

    // Starts the app and waits until its window is on screen (and, unless told otherwise, its main
    // screen, with the pointer then parked in the window's top-left corner); throws
    // std::runtime_error otherwise.
    explicit AppSession(AppOptions options = {});
    ~AppSession();

    const std::filesystem::path& home() const { return home_; }
    // What the app has logged so far (its standard error, kept in "app.log" in its home).
    std::string log() const;
    // Waits until the log holds `text`; false when it does not within the limit (stretched in slow builds).
    bool waitForLog(const std::string& text, std::chrono::milliseconds limit);
    /// Asks `check` every quarter second until it holds, for at most `limit` (stretched in slow
    /// builds); whether it held. For what the app shows some frames after an input.
    static bool eventually(const std::function<bool()>& check, std::chrono::milliseconds limit = std::chrono::seconds(4));
    // The screen the app shows ("Logo", "Loading", "Main"), empty before the first.
    std::string screen() const;
    // Waits until that screen has been drawn; false when it is not within the limit (stretched in slow builds).
    bool waitForScreen(const std::string& name, std::chrono::milliseconds limit);

    const VirtualDisplay& display() const { return display_; }
    bool running() { return app_->running(); }
    std::optional<int> waitForExit(std::chrono::milliseconds limit) { return app_->waitForExit(limit); }

    // Asks the window to close as a window manager's close button does; false when no such window.
    bool closeWindow();
    // Closes the window of a scene with unsaved changes and answers the question that follows
    // with "Yes" (quit without saving), by default where it stands in the 1280 x 800 window;
    // false when either fails.
    bool closeDiscardingChanges(int yesX = 702, int yesY = 439);
    // Sends SIGTERM, as a session's end or a service manager does.
    void terminate();
    // Whole-screen RGB PNG.
    bool screenshot(const std::filesystem::path& file);

    bool moveMouse(int x, int y);
    bool click(int button);  // X11 buttons: 1 left, 2 middle, 3 right, 4 / 5 wheel up / down
    bool mouseDown(int button);
    bool mouseUp(int button);
    // A left-button drag from (x, y) in `steps` moves of `stepX` pixels, every odd move `wobble`
    // pixels lower, a short pause after each, as a hand strokes.
    bool stroke(int x, int y, int steps, int stepX, int wobble = 0);
    bool key(const std::string& keysym);
    // Moves the app's window to the screen's top-left corner and resizes it, as a window manager
    // would.
    bool resizeWindow(int width, int height);  // X keysym names, with modifiers: "ctrl+z", "Return"
    // Moves the app's window to (x, y) of the screen, as a user dragging it would.
    bool moveWindow(int x, int y);
    bool type(const std::string& text);

private:
    bool xdotool(std::vector<std::string> args);
    bool xdriver(std::vector<std::string> args, std::string* output = nullptr);

    std::filesystem::path home_;
    bool ownHome_ = false;
    std::filesystem::path screenFile_;
    VirtualDisplay display_;
    std::unique_ptr<Subprocess> app_;
    std::string windowId_;
};

}  // namespace morvane
