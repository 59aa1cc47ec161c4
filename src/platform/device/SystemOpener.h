#pragma once
// Opens files, folders and web or mail addresses with the desktop's handler (xdg-open). The
// command is an argument vector started with posix_spawnp, never a shell command line, and the
// target is always one argument of its own: a file name cannot add arguments or commands. Paths
// are made absolute, so a name beginning with "-" cannot pass for an option. Finished children
// are reaped at the next call.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class SystemOpener {
public:
    SystemOpener() = delete;

    /// {"xdg-open", absolute path}; nothing for an empty path or one holding a NUL or line break.
    static std::optional<std::vector<std::string>> fileCommand(const std::filesystem::path& path, std::string* error = nullptr);
    /// {"xdg-open", url} for http, https and mailto addresses only.
    static std::optional<std::vector<std::string>> urlCommand(std::string_view url, std::string* error = nullptr);

    /// Opens with the built command; false when it cannot be built or started.
    static bool openFile(const std::filesystem::path& path, std::string* error = nullptr);
    static bool openUrl(std::string_view url, std::string* error = nullptr);

    /// Starts a program (looked up in PATH) with these arguments, argv[0] included, without a
    /// shell; returns its process id.
    static std::optional<int> spawn(std::span<const std::string> argv, std::string* error = nullptr);
    /// Waits for every child started here to end (tests, shutdown).
    static void waitForChildren();
};

}  // namespace morvane
