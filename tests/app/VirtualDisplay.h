#pragma once
// A private Xvfb server on the first free display number, so app tests can run side by side.

#include "Subprocess.h"

#include <memory>
#include <string>

namespace morvane {

class VirtualDisplay {
public:
    // Starts Xvfb with one 24-bit screen and a black root; throws std::runtime_error when it does not come up.
    VirtualDisplay(int width, int height);

    // The DISPLAY value, e.g. ":3".
    const std::string& name() const { return name_; }
    // The "DISPLAY=..." entry for a child's environment.
    std::string environmentEntry() const { return "DISPLAY=" + name_; }

private:
    std::unique_ptr<Subprocess> server_;
    std::string name_;
};

}  // namespace morvane
