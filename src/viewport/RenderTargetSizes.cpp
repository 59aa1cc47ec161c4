/*
 * Derives the target sizes from the screen size and scale, keeping each side at 1 or more, and
 * formats the normal size for display.
 */
#include "viewport/RenderTargetSizes.h"

#include "platform/base/Mathf.h"

#include <algorithm>
#include <cassert>

namespace morvane {
namespace {

// A target side is never empty.
int side(float product) { return std::max(Mathf::RoundToInt(product), 1); }

}  // namespace

RenderTargetSizes RenderTargetSizes::compute(int screenWidth, int screenHeight, float resolution) {
    assert(resolution > 0.0f);
    RenderTargetSizes sizes;
    sizes.screenWidth = std::max(screenWidth, 1);
    sizes.screenHeight = std::max(screenHeight, 1);
    const float w = float(sizes.screenWidth), h = float(sizes.screenHeight);
    sizes.normalWidth = side(resolution * w);
    sizes.normalHeight = side(resolution * h);
    // Halves the unrounded product: a 7-pixel side at scale 1 gives 3.5, which rounds to 4, while
    // 0.25 rounds to 0 and is raised to 1.
    sizes.lowWidth = side(resolution * w * 0.5f);
    sizes.lowHeight = side(resolution * h * 0.5f);
    return sizes;
}

std::string RenderTargetSizes::readout() const {
    return std::to_string(normalWidth) + "x" + std::to_string(normalHeight);
}

}  // namespace morvane
