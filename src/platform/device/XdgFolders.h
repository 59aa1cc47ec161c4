#pragma once
// The user's folders as the XDG conventions place them. Environment reads go through a getter
// so tests can give their own environment.

#include <filesystem>
#include <functional>

namespace morvane {

class XdgFolders {
public:
    /// Reads one environment variable; nullptr when unset.
    using Getenv = std::function<const char*(const char*)>;
    static const char* systemGetenv(const char* name);

    XdgFolders() = delete;

    /// $HOME when absolute, else the account's home folder.
    static std::filesystem::path home(const Getenv& getenv = systemGetenv);
    /// The documents folder, as `xdg-user-dir DOCUMENTS` finds it: the XDG_DOCUMENTS_DIR entry of
    /// "$XDG_CONFIG_HOME/user-dirs.dirs" (default "~/.config"), else $XDG_DOCUMENTS_DIR, else
    /// "~/Documents". An entry that is not absolute or names the home folder itself is skipped.
    static std::filesystem::path documents(const Getenv& getenv = systemGetenv);
};

}  // namespace morvane
