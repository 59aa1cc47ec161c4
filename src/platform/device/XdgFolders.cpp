#include "platform/device/XdgFolders.h"

#include "platform/store/Files.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <pwd.h>
#include <unistd.h>

namespace morvane {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kDocumentsKey = "XDG_DOCUMENTS_DIR";

std::optional<fs::path> absoluteVariable(const XdgFolders::Getenv& getenv, const char* name) {
    const char* value = getenv(name);
    if (!value || *value != '/') return std::nullopt;
    return fs::path(value);
}

// A user-dirs.dirs value: "$HOME/Documents" or "/abs/path" in double quotes, with shell escapes.
std::optional<fs::path> parseValue(std::string_view raw, const fs::path& home) {
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return std::nullopt;
    raw = raw.substr(1, raw.size() - 2);
    std::string value;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
        value += raw[i];
    }
    constexpr std::string_view homeVariable = "$HOME";
    if (value.starts_with(homeVariable) && (value.size() == homeVariable.size() || value[homeVariable.size()] == '/'))
        value = home.string() + value.substr(homeVariable.size());
    if (value.empty() || value.front() != '/') return std::nullopt;
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    const fs::path folder = fs::path(value).lexically_normal();
    // "$HOME" alone is how the file says the folder is switched off.
    if (folder == home.lexically_normal() || folder == folder.root_path()) return std::nullopt;
    return folder;
}

std::optional<fs::path> fromUserDirsFile(const XdgFolders::Getenv& getenv, const fs::path& home) {
    const fs::path config = absoluteVariable(getenv, "XDG_CONFIG_HOME").value_or(home / ".config");
    const auto text = Files::readText(config / "user-dirs.dirs");
    if (!text) return std::nullopt;
    std::optional<fs::path> found;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
        if (line.starts_with('#') || !line.starts_with(kDocumentsKey) || line.substr(kDocumentsKey.size(), 1) != "=")
            continue;
        // Like the shell that reads the file, the last assignment wins.
        if (auto folder = parseValue(line.substr(kDocumentsKey.size() + 1), home)) found = std::move(folder);
    }
    return found;
}

}  // namespace

const char* XdgFolders::systemGetenv(const char* name) { return std::getenv(name); }

fs::path XdgFolders::home(const Getenv& getenv) {
    if (auto home = absoluteVariable(getenv, "HOME")) return *home;
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir && *account->pw_dir == '/')
        return account->pw_dir;
    return "/";
}

fs::path XdgFolders::documents(const Getenv& getenv) {
    const fs::path homeFolder = home(getenv);
    if (auto folder = fromUserDirsFile(getenv, homeFolder)) return *folder;
    if (auto folder = absoluteVariable(getenv, kDocumentsKey.data())) return *folder;
    return homeFolder / "Documents";
}

}  // namespace morvane
