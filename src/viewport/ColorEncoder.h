#pragma once
// Packs a colour with gloss, metalness and mask into one float colour and back: each of red,
// green and blue carries its colour channel in the integer part and one value (gloss,
// metalness, mask) in the fraction, both as the nearest 8-bit step offset by `margin`, so a
// round trip returns each input within half a step (colour 0.5 with gloss 0.2 packs the red
// channel as 228.151). Every input is rounded to three decimals and held to 0..1 first, so a
// value always stays inside its part. The result survives only in float storage (a float
// texture or colour array), never in 8-bit channels.

#include "platform/base/Color.h"

namespace morvane {

class ColorEncoder {
public:
    static constexpr int margin = 100;

    struct Decode_values {
        Color color;
        float glossiness = 0.0f;
        float metalness = 0.0f;
        float mask = 0.0f;
    };

    static Color encode_values_in_color(const Color& colour, float glossiness, float metalness, float mask);
    static Decode_values decode_values_from_color(const Color& packed);
    /// Decimal rounding to three places, halves to even.
    static float round3(float f);
};

}  // namespace morvane
