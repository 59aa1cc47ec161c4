#pragma once
// The app shell: the preferences, the device plug-ins and the application services, the three
// screens (the logo, the loading screen, the main screen) and the change between them, and on
// the main screen the shell's own components and panels (top bar, side menu, settings, about)
// wired to the managers.
//
// The main screen is built when the loading screen hands over, in this order: the interface
// layer (event system, translator, feedback layer, input dialogs); the shell's components
// (Manager, Preferences, SceneInfo, Mode, the desktop keys and the plug-in bridges, through
// which the kit's image slots pick images and its link buttons open addresses); then every part
// added with onMainScreen, in the order added; then the shell's panels, whose controls bind to the
// methods those parts registered, and the hooks between the object manager and the shell.
//
// With MORVANE_SCREEN_FILE set, the name of the screen shown is written to that file each time
// a new one has been drawn for the first time (the app tests read it).

#include "app/UiSetup.h"
#include "app/WindowPlacement.h"
#include "platform/store/PrefStore.h"

#include <SDL2/SDL_events.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

class InputSystem;

class ShellSetup {
public:
    ShellSetup(const std::filesystem::path& assetsRoot, InputSystem& input);
    ShellSetup(const ShellSetup&) = delete;
    ShellSetup& operator=(const ShellSetup&) = delete;
    ~ShellSetup();

    /// The registries every panel is built with; they last the whole run.
    UiSetup& ui() { return ui_; }
    /// Adds a part of the main screen, built when it takes over (see the order above).
    void onMainScreen(std::function<void()> build);

    /// Opens the window where it was last (see WindowPlacement) and keeps its place.
    void placeWindow(Window& window);
    /// Shows the logo screen.
    void start();
    /// Until the app is asked to quit (or restart).
    bool running() const { return running_; }
    /// The run ended to start again.
    bool restartRequested() const { return restart_; }
    /// Starts this program again in place of the current process, with the same arguments;
    /// returns only when that fails (logged).
    static void restartProcess(char** argv);

    void handleEvent(const SDL_Event& event);
    /// Before each frame: the screen size and the plug-ins' answers.
    void beginFrame(int pixelWidth, int pixelHeight);
    /// The logo or loading screen is up: it animates and is drawn every frame.
    bool startScreenShown() const;
    /// False in the frame a new screen was built: its components set themselves up in the next
    /// frame, so it is not drawn half made.
    bool screenReady() const { return !freshScreen_; }
    /// After each frame shown on the window.
    void framePresented();

private:
    void buildMainScreen();
    void buildShellComponents();
    void buildShellPanels();
    void connectObjectsManager();
    void writeScreenFile(const std::string& screen) const;

    std::filesystem::path assetsRoot_;
    InputSystem& input_;
    PrefStore preferences_;
    UiSetup ui_;
    std::optional<WindowPlacement> window_;
    std::vector<std::function<void()>> mainScreenParts_;
    Translator::LanguageFiles languages_;
    std::filesystem::path screenFile_;
    std::string undrawnScreen_;
    bool running_ = true;
    bool restart_ = false;
    bool freshScreen_ = false;
};

}  // namespace morvane
