#pragma once
// A child process for the app tests: started with posix_spawn, waited for with a time limit,
// and killed when its owner goes away so no test leaves a process behind.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

struct SpawnOptions {
    std::vector<std::string> environment;  // "NAME=value" entries added to (or replacing) ours
    int stdoutFd = -1;   // becomes the child's standard output when set
    int stderrFd = -1;   // becomes the child's standard error when set
    int passFd = -1;     // handed to the child as descriptor 3 when set
};

class Subprocess {
public:
    // Runs argv[0], looked up in PATH; throws std::runtime_error when it cannot start.
    explicit Subprocess(const std::vector<std::string>& argv, const SpawnOptions& options = {});
    ~Subprocess();
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    bool running();
    // Exit status (128 + signal number when killed by a signal), or nothing if still running at the limit.
    std::optional<int> waitForExit(std::chrono::milliseconds limit);
    // SIGTERM, then SIGKILL if it has not gone within a second.
    void stop();
    // Sends the signal while it runs.
    void signal(int number);

private:
    bool reap(int options);
    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct CommandResult {
    int status = -1;
    std::string output;  // standard output
};

// Appends what arrives on fd to `out` until end of file, until `stop` arrives (when given), or until the deadline.
void readUntil(int fd, std::string& out, std::chrono::steady_clock::time_point deadline,
               std::optional<char> stop = std::nullopt);

// Runs a short command to its end (at most `limit`) and collects its standard output.
CommandResult runCommand(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                         std::chrono::milliseconds limit = std::chrono::seconds(20));

}  // namespace morvane
