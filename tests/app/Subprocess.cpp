/*
 * Starts a child process, follows it to its exit and reads from its pipes. The checks on the child
 * go through reap, which stores the exit status once waitpid has collected it. From then on
 * status_ answers, and the pid, which the system may hand to another process, is neither waited
 * for nor signalled again. runCommand puts a pipe on top: it reads output first, then waits for
 * the exit with what is left of the same time limit.
 */
#include "Subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <thread>

extern char** environ;

namespace morvane {

namespace {

// Names are compared up to the '=': an extra "DISPLAY=:3" drops the inherited "DISPLAY=:0" and is
// appended after the kept entries.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view current(*entry);
        const std::string_view name = current.substr(0, current.find('='));
        bool replaced = false;
        for (const std::string& e : extra) replaced = replaced || std::string_view(e).substr(0, e.find('=')) == name;
        if (!replaced) merged.emplace_back(current);
    }
    merged.insert(merged.end(), extra.begin(), extra.end());
    return merged;
}

// The result points into the strings' own buffers, so they must stay alive and unchanged while it
// is used. The closing null marks the end of the array for the spawn call.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// Never negative.
int millisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return int(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

}  // namespace

Subprocess::Subprocess(const std::vector<std::string>& argv, const SpawnOptions& options) {
    std::vector<std::string> args = argv;
    std::vector<std::string> env = mergedEnvironment(options.environment);
    std::vector<char*> argp = pointers(args);
    std::vector<char*> envp = pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate made in the child has no close-on-exec flag, so a pipe opened with O_CLOEXEC
    // still gets through under its new number.
    if (options.stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, options.stdoutFd, STDOUT_FILENO);
    if (options.stderrFd >= 0) posix_spawn_file_actions_adddup2(&actions, options.stderrFd, STDERR_FILENO);
    if (options.passFd >= 0) posix_spawn_file_actions_adddup2(&actions, options.passFd, 3);
    const int error = posix_spawnp(&pid_, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number. As the constructor throws here, the destructor does
    // not run and no signal is sent to an unset pid.
    if (error != 0) throw std::runtime_error("cannot start " + argv.front() + ": " + std::strerror(error));
}

Subprocess::~Subprocess() { stop(); }

// With WNOHANG this returns false at once while the child runs; with 0 it blocks until the child
// ends.
bool Subprocess::reap(int options) {
    if (status_) return true;
    int raw = 0;
    pid_t done;
    do {
        done = waitpid(pid_, &raw, options);
    } while (done < 0 && errno == EINTR);
    if (done != pid_) return false;
    // A child killed by SIGKILL (9) gives 137, one that exits with 3 gives 3.
    status_ = WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : WEXITSTATUS(raw);
    return true;
}

bool Subprocess::running() { return !reap(WNOHANG); }

std::optional<int> Subprocess::waitForExit(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The child is checked before the clock, so a limit of zero still notices one that has already
    // ended.
    while (!reap(WNOHANG)) {
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
}

void Subprocess::signal(int number) {
    if (running()) kill(pid_, number);
}

void Subprocess::stop() {
    if (!running()) return;
    kill(pid_, SIGTERM);
    if (waitForExit(std::chrono::seconds(1))) return;
    kill(pid_, SIGKILL);
    // SIGKILL cannot be caught or ignored, so a blocking wait is used to collect the child.
    reap(0);
}

void readUntil(int fd, std::string& out, std::chrono::steady_clock::time_point deadline, std::optional<char> stop) {
    char buffer[4096];
    // The whole of `out` is searched, so a stop character already there returns without reading.
    // Bytes that arrive after it in the same read are kept.
    while (!stop || out.find(*stop) == std::string::npos) {
        const auto left = millisecondsUntil(deadline);
        if (left <= 0) return;
        pollfd p{.fd = fd, .events = POLLIN, .revents = 0};
        const int ready = poll(&p, 1, left);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return;
        out.append(buffer, std::size_t(n));
    }
}

CommandResult runCommand(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                         std::chrono::milliseconds limit) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    CommandResult result;
    {
        Subprocess child(argv, {.environment = environment, .stdoutFd = pipeFds[1]});
        // While the parent holds the write end open, the read below would not see end of file.
        close(pipeFds[1]);
        const auto deadline = std::chrono::steady_clock::now() + limit;
        readUntil(pipeFds[0], result.output, deadline);
        // Output that ends 3 s into a 20 s limit leaves 17 s for the exit. A child still running
        // then gives -1 and is stopped when this block closes.
        result.status = child.waitForExit(std::chrono::milliseconds(millisecondsUntil(deadline))).value_or(-1);
    }
    close(pipeFds[0]);
    return result;
}

}  // namespace morvane
