/*
 * Passes requests on to the actions and the store set in static members, and turns failures into
 * log lines and false results.
 */
#include "core/Application.h"

#include "platform/base/Log.h"
#include "platform/device/SystemOpener.h"
#include "platform/store/PrefStore.h"

namespace morvane {

void Application::Quit() {
    if (onQuit) onQuit();
    else Log::warning("quit asked for, but nothing ends the run");
}

void Application::Restart() {
    if (onRestart) onRestart();
    else Log::warning("restart asked for, but nothing restarts the run");
}

bool Application::OpenURL(std::string_view url) {
    std::string error;
    if (SystemOpener::openUrl(url, &error)) return true;
    Log::warning("cannot open " + std::string(url) + ": " + error);
    return false;
}

bool Application::savePreferences() {
    // A missing store gives false without a log line, unlike a failed save.
    if (!preferences) return false;
    std::string error;
    if (preferences->save(&error)) return true;
    Log::error("the preferences could not be saved: " + error);
    return false;
}

void Application::resetState() {
    // The store is only let go, neither saved nor deleted; its owner does that.
    preferences = nullptr;
    version.clear();
    targetFrameRate = 60;
    orientation = ScreenOrientation::AutoRotation;
    onQuit = nullptr;
    onRestart = nullptr;
}

}  // namespace morvane
