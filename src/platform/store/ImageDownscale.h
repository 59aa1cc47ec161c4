#pragma once

// Shrinks an RGBA image to fit a square of `maxSide` pixels, keeping its proportions (each side
// at least 1): every new pixel is the mean of the block of old pixels it covers. One pass over
// the old pixels. An image that already fits is returned unchanged.

#include "platform/store/ImageCodec.h"

namespace morvane {

DecodedImage downscaleToFit(DecodedImage image, int maxSide);

}  // namespace morvane
