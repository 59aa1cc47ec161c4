/*
 * Polls a running app's state file for a report and holds an environment entry for an app started
 * meanwhile to inherit.
 */
#include "SceneState.h"

#include <chrono>
#include <cstdlib>
#include <regex>
#include <thread>

namespace morvane {

std::optional<SceneState> waitForState(const std::filesystem::path& file, const std::string& what,
                                       const std::string& name, AppSession& app) {
    const std::regex line(what + " " + name + " ([0-9]+) ([0-9.]+) ([0-9.]+) ([0-9.]+)");
    // 300 tries 100 ms apart: about 30 s times the slowdown, less if the app exits.
    for (int i = 0; i < 300 * MORVANE_APP_SLOWDOWN && app.running(); ++i) {
        std::smatch match;
        const std::string text = readText(file);
        if (std::regex_search(text, match, line))
            return SceneState{std::stol(match[1]), match[2], std::stod(match[3]), std::stod(match[4])};
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
}

// Only the pointer is kept for the destructor, so the name must outlive the holder.
Environment::Environment(const char* name, const std::string& value) : name_(name) {
    ::setenv(name, value.c_str(), 1);
}

Environment::~Environment() { ::unsetenv(name_); }

}  // namespace morvane
