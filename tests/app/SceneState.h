#pragma once
// What the app reports of its scene after each finished save and load when
// MORVANE_PROJECT_STATE_FILE names a file: one line "<what> <name> <vertices> <shape> <nearest>
// <farthest>", the shape being the sum of the vertices' distances from their objects' origins and
// the last two the smallest and largest of those distances.

#include "AppSession.h"

#include <filesystem>
#include <optional>
#include <string>

namespace morvane {

struct SceneState {
    long vertices = 0;
    std::string shape;
    double nearest = 0.0, farthest = 0.0;
};

/// The first "<what> <name> ..." line of the state file, waiting for it while the app runs.
std::optional<SceneState> waitForState(const std::filesystem::path& file, const std::string& what,
                                       const std::string& name, AppSession& app);

/// Sets an environment entry the app inherits for the holder's lifetime.
struct Environment {
    Environment(const char* name, const std::string& value);
    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    const char* name_;
};

}  // namespace morvane
