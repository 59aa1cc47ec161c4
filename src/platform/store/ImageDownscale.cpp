/*
 * Reduces an image by averaging blocks of pixels. The longer side sets the scale; then each new
 * row adds up its old rows per column and channel in one row of sums and divides by the block's
 * pixel count. The image is taken by value, so one that fits is handed straight back. Callers must
 * pass a positive maxSide and a buffer that matches the size, which the asserts check in debug
 * builds.
 */
#include "platform/store/ImageDownscale.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

namespace morvane {

DecodedImage downscaleToFit(DecodedImage image, int maxSide) {
  assert(maxSide > 0);
  assert(image.rgba.size() == std::size_t(image.width) * std::size_t(image.height) * 4);
  const int longer = std::max(image.width, image.height);
  if (longer <= maxSide) return image;
  const double scale = double(maxSide) / double(longer);
  // The lower bound matters for thin images: 10000 x 1 with maxSide 100 rounds to a height of 0,
  // which becomes 1.
  const int width = std::clamp(int(std::lround(image.width * scale)), 1, maxSide);
  const int height = std::clamp(int(std::lround(image.height * scale)), 1, maxSide);

  // Column c of the new image covers old columns [c * w / width, (c + 1) * w / width).
  const auto first = [](int index, int oldSize, int newSize) {
    // Neighbouring blocks share a border, so no old pixel is skipped or counted twice: 5 columns
    // into 2 give the borders 0, 2 and 5.
    return int(std::int64_t(index) * oldSize / newSize);
  };
  DecodedImage result;
  result.width = width;
  result.height = height;
  result.rgba.resize(std::size_t(width) * std::size_t(height) * 4);
  std::vector<std::uint64_t> sums(std::size_t(width) * 4);
  for (int y = 0; y < height; ++y) {
    const int rowBegin = first(y, image.height, height), rowEnd = first(y + 1, image.height, height);
    std::fill(sums.begin(), sums.end(), 0);
    for (int row = rowBegin; row < rowEnd; ++row) {
      const std::uint8_t* source = image.rgba.data() + std::size_t(row) * std::size_t(image.width) * 4;
      for (int x = 0; x < width; ++x) {
        const int columnEnd = first(x + 1, image.width, width);
        for (int column = first(x, image.width, width); column < columnEnd; ++column)
          for (int channel = 0; channel < 4; ++channel)
            sums[std::size_t(x) * 4 + channel] += source[std::size_t(column) * 4 + channel];
      }
    }
    for (int x = 0; x < width; ++x) {
      const std::uint64_t count =
          std::uint64_t(rowEnd - rowBegin) * std::uint64_t(first(x + 1, image.width, width) - first(x, image.width, width));
      std::uint8_t* target = result.rgba.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
      // Adding half the count rounds to the nearest value: a sum of 7 over 2 pixels gives (7 + 1)
      // / 2 = 4.
      for (int channel = 0; channel < 4; ++channel)
        target[channel] = std::uint8_t((sums[std::size_t(x) * 4 + channel] + count / 2) / count);
    }
  }
  return result;
}

}  // namespace morvane
