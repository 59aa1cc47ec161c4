#pragma once
// A rectangle of whole pixels, for crops and read-backs.

#include <algorithm>
#include <cstdint>

namespace morvane {

struct PixelRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The part of the rectangle from (x, y) of the given size that lies inside an
    // areaWidth x areaHeight area; empty when they do not overlap.
    static PixelRegion clamped(int x, int y, int width, int height, int areaWidth, int areaHeight) {
        const auto span = [](int start, int size, int limit, int& first, int& count) {
            first = std::clamp(start, 0, limit);
            const auto last = std::clamp<std::int64_t>(std::int64_t(start) + std::max(size, 0), first, limit);
            count = int(last) - first;
        };
        PixelRegion region;
        span(x, width, areaWidth, region.x, region.width);
        span(y, height, areaHeight, region.y, region.height);
        return region;
    }
};

}  // namespace morvane
