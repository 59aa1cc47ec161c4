#pragma once
// The app's screens (the logo, the loading screen, the main screen), each known by a build index
// and a name, and the change from one to the next. A screen is a builder that makes its nodes;
// changing screens destroys every root node of the scene at the end of the frame and runs the
// new screen's builder, so nothing of the old screen survives (static state of its managers is
// theirs to reset). Main thread only.

#include "core/ScreenLoad.h"
#include "platform/base/Event.h"
#include "platform/scene/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class ScreenManager {
public:
    struct Screen {
        std::string name;
        /// Work done before the screen is shown, one step per frame of a background load (a
        /// plain load runs them all at once).
        std::vector<std::function<void()>> prepare;
        /// Makes the screen's nodes.
        std::function<void()> build;
    };

    ScreenManager() = delete;

    /// Adds or replaces the screen with this build index.
    static void add(int buildIndex, Screen screen);

    /// Replaces the current screen with the one of this build index at the end of the frame
    /// (at once outside a frame). An unknown index is refused with a log line.
    static void LoadScene(int buildIndex);
    /// Starts loading the named screen in the background; null (logged) for an unknown name.
    static std::shared_ptr<ScreenLoad> LoadSceneAsync(std::string_view name);

    /// The name of the screen shown, empty before the first.
    static const std::string& activeScreen();
    /// Heard after each new screen is built, with its name.
    static Event<const std::string&>& screenActivated();

    /// Forgets every screen and the one shown (tests, shutdown).
    static void reset();

private:
    static Task loadInBackground(std::shared_ptr<ScreenLoad> load, Screen screen);
};

}  // namespace morvane
