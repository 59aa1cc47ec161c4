#pragma once
// Pixel tests of the canvas: the shared EGL context and the overlay canvases drawn off screen at
// the screen's size and read back.

#include "../gfx/GlTest.h"
#include "CanvasTestSupport.h"
#include "OverlayTarget.h"

#include <cstdlib>

namespace morvane::test {

class CanvasGlTest : public GlTest<CanvasTest> {
protected:
    // Draws the overlay canvases over `background` at the screen's size and reads the result.
    Image render(const Color& background = Color(0.1f, 0.1f, 0.12f, 1.0f)) { return overlay_.render(background); }

    OverlayTarget overlay_;
};

inline bool near(Color32 a, Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace morvane::test
