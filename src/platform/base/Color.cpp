/*
 * Converts colours between float RGBA and other forms: linear and gamma curves,
 * hue-saturation-value and hex text. The hex writers go through Color32 and so share its clamping
 * and rounding, while FromHex goes the other way by dividing bytes by 255. RGBToHSV drops alpha
 * and HSVToRGB returns it as 1.
 */
#include "platform/base/Color.h"

#include "platform/base/Color32.h"
#include "platform/base/Mathf.h"

#include <cmath>
#include <cstdint>

namespace morvane {

namespace {

float toLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float toGamma(float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendHex(std::string& out, std::uint8_t v) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += digits[v >> 4];
    out += digits[v & 15];
}

}  // namespace

Color Color::linear() const { return {toLinear(r), toLinear(g), toLinear(b), a}; }
Color Color::gamma() const { return {toGamma(r), toGamma(g), toGamma(b), a}; }

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return a + (b - a) * t;
}

Hsv Color::RGBToHSV(const Color& c) {
    const float maxC = c.maxColorComponent();
    const float minC = std::fmin(c.r, std::fmin(c.g, c.b));
    const float delta = maxC - minC;
    Hsv out{0.0f, 0.0f, maxC};
    // Greys have no hue and would divide by zero below, so h and s stay 0.
    if (delta <= 0.0f) return out;
    out.s = maxC > 0.0f ? delta / maxC : 0.0f;
    float h;
    // Each branch measures the offset from the strongest channel's place on a six-part wheel: red
    // at 0, green at 2, blue at 4.
    if (maxC == c.r) h = (c.g - c.b) / delta;
    else if (maxC == c.g) h = 2.0f + (c.b - c.r) / delta;
    else h = 4.0f + (c.r - c.g) / delta;
    h /= 6.0f;
    // Hues between magenta and red come out negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083, which
    // becomes 0.917.
    if (h < 0.0f) h += 1.0f;
    out.h = h;
    return out;
}

Color Color::HSVToRGB(float h, float s, float v) {
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat can round up to exactly 1 for a tiny negative hue, making h 6; the remainder brings
    // that back to sector 0.
    const int sector = static_cast<int>(std::floor(h)) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    const std::size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    // Alpha keeps this 1 when the text has only three channels.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const bool shortForm = n <= 4;
    const std::size_t count = shortForm ? n : n / 2;
    for (std::size_t i = 0; i < count; ++i) {
        int value;
        if (shortForm) {
            const int d = hexDigit(text[i]);
            if (d < 0) return std::nullopt;
            // Multiplying by 17 doubles the digit, so "8" means 0x88: 8 * 17 = 136.
            value = d * 17;
        } else {
            const int hi = hexDigit(text[2 * i]);
            const int lo = hexDigit(text[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            value = hi * 16 + lo;
        }
        channels[i] = value / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::toHexRGB() const {
    const Color32 c(*this);
    std::string out;
    appendHex(out, c.r);
    appendHex(out, c.g);
    appendHex(out, c.b);
    return out;
}

std::string Color::toHexRGBA() const {
    std::string out = toHexRGB();
    appendHex(out, Color32(*this).a);
    return out;
}

bool Color::ApproxEqual(const Color& a, const Color& b, float tolerance) {
    // The tolerance is inclusive and applies to each channel separately, alpha included; a NaN
    // channel makes the result false.
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance &&
           std::fabs(a.a - b.a) <= tolerance;
}

}  // namespace morvane
