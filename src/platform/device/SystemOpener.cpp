#include "platform/device/SystemOpener.h"

#include "platform/store/StoreError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace morvane {
namespace fs = std::filesystem;
namespace {

constexpr const char* kOpener = "xdg-open";

struct Children {
    std::mutex mutex;
    std::vector<pid_t> running;
};

Children& children() {
    static Children instance;
    return instance;
}

// Collects the exit status of children that have ended, so none lingers as a zombie.
void reapFinished(Children& c) {
    std::erase_if(c.running, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

std::nullopt_t refuse(std::string* error, std::string text) {
    setError(error, std::move(text));
    return std::nullopt;
}

bool hasControlBreak(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char ch) { return ch == '\0' || ch == '\n' || ch == '\r'; });
}

}  // namespace

std::optional<std::vector<std::string>> SystemOpener::fileCommand(const fs::path& path, std::string* error) {
    const std::string& text = path.native();
    if (text.empty()) return refuse(error, "no file to open");
    if (hasControlBreak(text)) return refuse(error, "the file name holds a line break or NUL");
    std::error_code code;
    const fs::path absolute = fs::absolute(path, code);
    if (code) return refuse(error, "cannot resolve \"" + text + "\": " + code.message());
    return std::vector<std::string>{kOpener, absolute.lexically_normal().string()};
}

std::optional<std::vector<std::string>> SystemOpener::urlCommand(std::string_view url, std::string* error) {
    constexpr std::string_view schemes[] = {"https://", "http://", "mailto:"};
    const bool known = std::any_of(std::begin(schemes), std::end(schemes), [url](std::string_view scheme) {
        return url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme;
    });
    if (!known) return refuse(error, "not a web or mail address: \"" + std::string(url) + "\"");
    if (hasControlBreak(url)) return refuse(error, "the address holds a line break or NUL");
    return std::vector<std::string>{kOpener, std::string(url)};
}

bool SystemOpener::openFile(const fs::path& path, std::string* error) {
    const auto command = fileCommand(path, error);
    return command && spawn(*command, error);
}

bool SystemOpener::openUrl(std::string_view url, std::string* error) {
    const auto command = urlCommand(url, error);
    return command && spawn(*command, error);
}

std::optional<int> SystemOpener::spawn(std::span<const std::string> argv, std::string* error) {
    if (argv.empty() || argv[0].empty()) return refuse(error, "no program to start");
    std::vector<char*> arguments;
    arguments.reserve(argv.size() + 1);
    for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    Children& c = children();
    std::lock_guard lock(c.mutex);
    reapFinished(c);
    pid_t pid = 0;
    const int code = ::posix_spawnp(&pid, arguments[0], nullptr, nullptr, arguments.data(), environ);
    if (code != 0) {
        return refuse(error, "cannot start " + argv[0] + ": " + std::strerror(code));
    }
    c.running.push_back(pid);
    return pid;
}

void SystemOpener::waitForChildren() {
    Children& c = children();
    std::lock_guard lock(c.mutex);
    for (pid_t pid : c.running)
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    c.running.clear();
}

}  // namespace morvane
