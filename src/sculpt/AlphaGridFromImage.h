#pragma once
// The brightness grid of an alpha image: entry [c][r] is the HSV value (the largest of red,
// green and blue over 255) of pixel c * height + r of the image's pixel array, read in its own
// order (row by row from the bottom-left) and cut into columns of `height` entries. The alpha
// channel is not used. One pass over the pixels.

#include "sculpt/BrushAlphaGrid.h"

namespace morvane {

class Image;

BrushAlphaGrid alphaGridFromImage(const Image& image);

}  // namespace morvane
