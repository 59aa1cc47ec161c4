#pragma once
// The sizes of the renderer's three targets for one screen and resolution scale: the screen
// itself, the normal target (scale x screen) and the low target used while the user interacts
// (scale x screen x 0.5). Each side is rounded from its own product, halves to even, so the low
// size is not simply half the rounded normal size.

#include <string>

namespace morvane {

struct RenderTargetSizes {
    int screenWidth = 1, screenHeight = 1;
    int normalWidth = 1, normalHeight = 1;
    int lowWidth = 1, lowHeight = 1;

    /// A screen side of 0 or less counts as 1; `resolution` must be above 0.
    static RenderTargetSizes compute(int screenWidth, int screenHeight, float resolution);
    /// The normal size as the read-out shows it: "1080x2340".
    std::string readout() const;
};

}  // namespace morvane
