#include "ui/KitNumbers.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>

namespace morvane {

std::string KitNumbers::text(float value) {
    if (value == 0.0f) return "0";  // also "-0"
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 7);
    return std::string(buffer.data(), result.ptr);
}

float KitNumbers::roundHalfEven(float value, int decimals) {
    assert(decimals >= 0 && decimals <= 9);
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = double(value) * scale;
    if (std::fabs(scaled) >= 4503599627370496.0) return value;  // 2^52: no fraction left to round
    // The default rounding mode rounds halves to even.
    return float(std::nearbyint(scaled) / scale);
}

}  // namespace morvane
