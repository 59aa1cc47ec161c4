#pragma once

#include <filesystem>

namespace morvane {

// The application's own data folder: "$XDG_DATA_HOME/Morvane", or "~/.local/share/Morvane"
// when XDG_DATA_HOME is unset or not absolute. The folder is not created here.
std::filesystem::path dataFolder();

}  // namespace morvane
