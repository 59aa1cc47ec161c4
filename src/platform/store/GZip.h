#pragma once

// Whole-buffer GZip compression and decompression.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace morvane {

std::vector<std::uint8_t> gzipCompress(std::span<const std::uint8_t> bytes, int level = -1);

// Corrupt or truncated input, or output beyond `outputLimit` bytes, gives std::nullopt and the reason.
std::optional<std::vector<std::uint8_t>> gzipDecompress(std::span<const std::uint8_t> compressed,
                                                        std::size_t outputLimit, std::string* error = nullptr);

}  // namespace morvane
