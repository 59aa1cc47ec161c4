/*
 * Starts Xvfb with a pipe's write end as its descriptor 3 and blocks until a display number
 * arrives there, which becomes the name for clients.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace morvane {

VirtualDisplay::VirtualDisplay(int width, int height) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    // -displayfd: Xvfb picks a free display number itself and writes it back once it accepts clients.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    try {
        server_ = std::make_unique<Subprocess>(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-br"},
            SpawnOptions{.passFd = pipeFds[1]});
    } catch (...) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        throw;
    }
    // With this copy closed, a server that dies early ends the read at once instead of after 15
    // seconds.
    close(pipeFds[1]);
    std::string number;
    readUntil(pipeFds[0], number, std::chrono::steady_clock::now() + std::chrono::seconds(15), '\n');
    close(pipeFds[0]);
    // "3\n" becomes ":3"; a lone newline, or text without one, counts as a failed start.
    if (number.size() < 2 || number.back() != '\n') throw std::runtime_error("Xvfb did not start");
    number.pop_back();
    name_ = ":" + number;
}

}  // namespace morvane
