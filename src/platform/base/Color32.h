#pragma once

#include "platform/base/Color.h"

#include <cstdint>

namespace morvane {

/// 8-bit RGBA colour, the layout of image pixels.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    /// Channels clamped to 0..1 and rounded.
    explicit Color32(const Color& c);
    Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    constexpr bool operator==(const Color32&) const = default;
};

static_assert(sizeof(Color32) == 4);

}  // namespace morvane
