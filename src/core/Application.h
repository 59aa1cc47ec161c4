#pragma once
// The run's application services as the screens and the shell use them: the preference store,
// the version name, the frame rate and orientation asked for, quitting and restarting, and
// opening web and mail links with the system's handler. The app fills in the store, the version
// and the quit and restart actions at start-up; until then the store reads as absent and quit
// and restart only log. Main thread only.

#include <functional>
#include <string>
#include <string_view>

namespace morvane {

class PrefStore;

class Application {
public:
    enum class ScreenOrientation { Portrait = 0, Landscape = 1, AutoRotation = 2 };

    Application() = delete;

    /// The run's preferences; null: every preference reads as absent and nothing is stored.
    static inline PrefStore* preferences = nullptr;
    /// The version name ("1.0.0").
    static inline std::string version;
    /// Frames per second the loop aims at.
    static inline int targetFrameRate = 60;
    /// Kept for the device build; a desktop window turns with nothing.
    static inline ScreenOrientation orientation = ScreenOrientation::AutoRotation;

    /// Ends the run after the frame (the loop stops and the process exits normally).
    static inline std::function<void()> onQuit;
    /// Starts the app again from its logo screen, as a new process.
    static inline std::function<void()> onRestart;

    static void Quit();
    static void Restart();
    /// Opens an http, https or mailto link with the system's handler; false (logged) when it
    /// cannot be opened.
    static bool OpenURL(std::string_view url);

    /// Saves the store, logging a failure; false without a store or when saving failed.
    static bool savePreferences();

    /// Everything back to its start value (tests).
    static void resetState();
};

}  // namespace morvane
