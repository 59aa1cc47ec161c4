#pragma once
// A screenshot of the app's window as RGB rows from the top-left, kept as
// <build>/screenshots/<name>.png to be looked at, and the measures app tests take of it.

#include <string>
#include <vector>

namespace morvane {

class AppSession;

struct Screenshot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;  // three bytes a pixel

    // The window now; empty when it cannot be taken or read.
    static Screenshot take(AppSession& app, const std::string& name);

    bool empty() const { return rgb.empty(); }
    // Mean brightness (0..255) of the square of `half` pixels around (x, y).
    double brightness(int x, int y, int half) const;
    // Share of the pixels in [x0, x1) x [y0, y1) whose channels differ from `other`'s by more than
    // `tolerance` summed; 0 when either is empty or their sizes differ.
    double changedIn(const Screenshot& other, int x0, int y0, int x1, int y1, int tolerance = 0) const;
    // The same over the whole window.
    double changed(const Screenshot& other, int tolerance = 0) const { return changedIn(other, 0, 0, width, height, tolerance); }
};

}  // namespace morvane
