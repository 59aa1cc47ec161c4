/*
 * Checks conversions between float colours, hue-saturation-value triples, hex text and 8-bit
 * colours, by known values and by round trips compared within a tolerance.
 */
#include "platform/base/Color.h"
#include "platform/base/Color32.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(ColorTest, HsvRoundTripAndKnownValues) {
    const Hsv red = Color::RGBToHSV(Color::red);
    EXPECT_FLOAT_EQ(red.h, 0.0f);
    EXPECT_FLOAT_EQ(red.s, 1.0f);
    EXPECT_FLOAT_EQ(red.v, 1.0f);
    EXPECT_NEAR(Color::RGBToHSV(Color::blue).h, 2.0f / 3.0f, 1e-6f);
    EXPECT_TRUE(Color::ApproxEqual(Color::HSVToRGB(1.0f / 3.0f, 1, 1), Color::green));
    EXPECT_TRUE(Color::ApproxEqual(Color::HSVToRGB(1.0f, 1, 1), Color::red));  // hue wraps
    // The grey has no saturation, so its hue carries no information; the round trip must still
    // give the same grey.
    for (const Color c : {Color(0.2f, 0.4f, 0.9f), Color(0.9f, 0.1f, 0.5f), Color(0.5f, 0.5f, 0.5f), Color(0.3f, 0.8f, 0.1f)}) {
        const Hsv hsv = Color::RGBToHSV(c);
        EXPECT_TRUE(Color::ApproxEqual(Color::HSVToRGB(hsv.h, hsv.s, hsv.v), c));
    }
}

TEST(ColorTest, HexParseAndFormat) {
    struct Case { const char* text; std::optional<Color> expected; };
    // Three and four digits are shorthand with each digit doubled: in FF80 the 8 becomes 88 hex,
    // which is 136, and the last 0 is the alpha. Seven digits fit no form, and a leading space is
    // refused, not trimmed.
    const Case cases[] = {
        {"FF8000", Color(1, 128 / 255.0f, 0, 1)},
        {"#ff800080", Color(1, 128 / 255.0f, 0, 128 / 255.0f)},
        {"F80", Color(1, 136 / 255.0f, 0, 1)},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"FF80", Color(1, 1, 136 / 255.0f, 0)},
        {"GG0000", std::nullopt},
        {"FF00000", std::nullopt},
        {" FF0000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = Color::FromHex(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_TRUE(Color::ApproxEqual(*parsed, *c.expected, 1e-6f));
        }
    }
    // Channels are scaled by 255 and rounded: 0.5 gives 127.5, so 128 or 80 hex, and 0.25 gives
    // 63.75, so 64 or 40 hex.
    EXPECT_EQ(Color(1, 0.5f, 0, 0.25f).toHexRGB(), "FF8000");
    EXPECT_EQ(Color(1, 0.5f, 0, 0.25f).toHexRGBA(), "FF800040");
    EXPECT_EQ(Color(2, -1, 0).toHexRGB(), "FF0000");  // clamped
    EXPECT_EQ(Color32(Color(1, 0.5f, 0)), Color32(255, 128, 0, 255));
}

}  // namespace
}  // namespace morvane
