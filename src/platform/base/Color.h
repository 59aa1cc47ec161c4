#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

/// Hue, saturation and value, each 0..1.
struct Hsv {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
};

/// Float RGBA colour, components nominally 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, clear;

    /// Perceived brightness (0.299 r + 0.587 g + 0.114 b).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    /// Largest of r, g and b.
    constexpr float maxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }
    /// sRGB to linear and back, per colour channel (alpha unchanged).
    Color linear() const;
    Color gamma() const;

    /// Lerp with t clamped to [0, 1].
    static Color Lerp(const Color& a, const Color& b, float t);
    static Hsv RGBToHSV(const Color& c);
    /// Colour from hue, saturation and value (h wraps around), alpha 1.
    static Color HSVToRGB(float h, float s, float v);

    /// Parses "RGB", "RGBA", "RRGGBB" or "RRGGBBAA" hex digits, with or without a leading '#';
    /// alpha is 1 when absent. Nothing for any other text.
    static std::optional<Color> FromHex(std::string_view text);
    /// "RRGGBB" in upper-case hex, channels clamped and rounded.
    std::string toHexRGB() const;
    /// "RRGGBBAA" in upper-case hex.
    std::string toHexRGBA() const;

    constexpr bool operator==(const Color&) const = default;
    static bool ApproxEqual(const Color& a, const Color& b, float tolerance = 1e-4f);
};

constexpr Color operator+(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
constexpr Color operator-(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
/// Component-wise product (tinting).
constexpr Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, const Color& c) { return c * s; }
constexpr Color operator/(const Color& c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

}  // namespace morvane
