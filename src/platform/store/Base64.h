#pragma once

// Standard Base64 (RFC 4648 alphabet, '=' padding).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

std::string base64Encode(std::span<const std::uint8_t> bytes);

// Spaces, tabs and line breaks are skipped. A character outside the alphabet, a length that is
// not a multiple of four, or misplaced padding gives std::nullopt and the reason.
std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text, std::string* error = nullptr);

}  // namespace morvane
