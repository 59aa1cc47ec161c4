#pragma once
// Pixel tests of the kit: the shared EGL context and the overlay canvases drawn off screen at the
// screen's size and read back.

#include "../platform/canvas/OverlayTarget.h"
#include "../platform/gfx/GlTest.h"
#include "KitFixture.h"

namespace morvane::test {

class KitGlFixture : public GlTest<KitFixture> {
protected:
    void TearDown() override {
        overlay_.reset();
        GlTest::TearDown();
    }

    Image render(const Color& background = Color(0, 0, 0, 1)) { return overlay_.render(background); }

    OverlayTarget overlay_;
};

}  // namespace morvane::test
