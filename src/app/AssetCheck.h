#pragma once
// Checks the assets folder at start, before anything is built from it, so that a missing or
// damaged file is told to the user instead of leaving a black window, an empty viewport or a
// screen without menus. The files the app cannot run without (the start screens, the dialog
// and toast layers, the shell's panels, the shaders) stop the start with a message; the others
// (further panels, the English texts every language falls back on) are named in a toast once the
// main screen is up. Panel descriptions must parse as JSON, shaders must compile (checked once
// the window's GL context exists), text files must be readable and not empty.

#include <filesystem>
#include <string>
#include <vector>

namespace morvane {

class ShaderLibrary;

class AssetCheck {
public:
    struct Problem {
        /// Relative to the assets folder, e.g. "panels/shell.json".
        std::string file;
        std::string reason;
        bool essential = false;
    };

    /// Checks every file that needs no GL context.
    explicit AssetCheck(std::filesystem::path root);
    /// Compiles every shader the app draws with.
    void checkShaders(ShaderLibrary& shaders);

    /// No file the app cannot run without is missing or damaged.
    bool canRun() const;
    /// What stops the start, for the user: each such file and why.
    std::string essentialMessage() const;
    /// The other damaged files, for a toast; empty when there are none.
    std::string damagedMessage() const;
    /// Shows that toast (and logs it) when there are such files; on the main screen.
    void reportDamaged() const;

    const std::vector<Problem>& problems() const { return problems_; }

private:
    void checkFile(const std::string& file, bool essential);

    std::filesystem::path root_;
    std::vector<Problem> problems_;
};

}  // namespace morvane
