#pragma once

#include <cstdint>
#include <vector>

namespace morvane::test {

// The start of a PNG that declares `width` x `height` RGBA pixels and holds `padding` bytes of
// no picture after its header: what a small file claiming a huge image looks like.
inline std::vector<std::uint8_t> pngClaiming(std::uint32_t width, std::uint32_t height, std::size_t padding = 0) {
  std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (const std::uint32_t side : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(std::uint8_t(side >> shift));
  bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});  // 8-bit RGBA, then a CRC nobody checks
  bytes.resize(bytes.size() + padding, 0);
  return bytes;
}

}  // namespace morvane::test
