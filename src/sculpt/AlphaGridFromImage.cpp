#include "sculpt/AlphaGridFromImage.h"

#include "platform/gfx/Image.h"

#include <algorithm>

namespace morvane {

BrushAlphaGrid alphaGridFromImage(const Image& image) {
    BrushAlphaGrid grid;
    grid.width = image.width();
    grid.height = image.height();
    // Column c holds pixels c * height .. c * height + height - 1, so the grid's own
    // column-after-column layout is the pixel array's order.
    const auto pixels = image.pixels();
    grid.values.resize(pixels.size());
    std::transform(pixels.begin(), pixels.end(), grid.values.begin(),
                   [](Color32 p) { return float(std::max({p.r, p.g, p.b})) / 255.0f; });
    return grid;
}

}  // namespace morvane
