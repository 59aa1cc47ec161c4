#pragma once
// The brightness grid of the selected brush alpha as the brush workers sample it: `width`
// columns of `height` values each, read at the nearest entry without interpolation. The alpha
// library builds one on the main thread and hands the workers a shared, unchanging copy.

#include <algorithm>
#include <vector>

namespace morvane {

struct BrushAlphaGrid {
    int width = 0;
    int height = 0;
    /// Column after column: entry [x][y] is values[x * height + y].
    std::vector<float> values;

    bool valid() const { return width > 0 && height > 0 && values.size() == std::size_t(width) * height; }

    /// values[floor(width * x)][floor(height * y)], each product truncated toward zero and kept
    /// inside the grid (x or y of 1 reads the last entry). The grid must be valid().
    float getValue(float x, float y) const {
        return values[std::size_t(column(x, width)) * height + column(y, height)];
    }

private:
    static int column(float t, int count) {
        const float p = count * t;
        return p >= 1.0f ? std::min(int(p), count - 1) : 0;  // below 1 or not a number: 0
    }
};

}  // namespace morvane
