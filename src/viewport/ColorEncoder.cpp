/*
 * Packs two 8-bit steps into each colour channel and splits them again with floor; alpha passes
 * through unchanged.
 */
#include "viewport/ColorEncoder.h"

#include <algorithm>
#include <cmath>

namespace morvane {

namespace {

// The nearest 8-bit step, so that decoding lands within half a step of the input.
float step(float v) {
    return std::floor(255.0f * std::clamp(ColorEncoder::round3(v), 0.0f, 1.0f) + ColorEncoder::margin + 0.5f);
}

// Steps run from 100 to 355, so the second one adds 0.100 to 0.355 and never carries into the
// integer part.
float pack(float channel, float value) { return step(channel) + step(value) / 1000.0f; }

void unpack(float packed, float& channel, float& value) {
    const float whole = std::floor(packed);
    // Packed 228.151 gives (228 - 100) / 255 = 0.502 here and (151 - 100) / 255 = 0.2 below; the
    // rounding also absorbs the float error left in the fraction.
    channel = ColorEncoder::round3((whole - ColorEncoder::margin) / 255.0f);
    value = ColorEncoder::round3(((packed - whole) * 1000.0f - ColorEncoder::margin) / 255.0f);
}

}  // namespace

float ColorEncoder::round3(float f) { return float(std::nearbyint(double(f) * 1000.0) / 1000.0); }

Color ColorEncoder::encode_values_in_color(const Color& colour, float glossiness, float metalness, float mask) {
    return {pack(colour.r, glossiness), pack(colour.g, metalness), pack(colour.b, mask), colour.a};
}

ColorEncoder::Decode_values ColorEncoder::decode_values_from_color(const Color& packed) {
    Decode_values out;
    out.color.a = packed.a;
    unpack(packed.r, out.color.r, out.glossiness);
    unpack(packed.g, out.color.g, out.metalness);
    unpack(packed.b, out.color.b, out.mask);
    return out;
}

}  // namespace morvane
