/*
 * Checks how parseRichText splits tagged UTF-8 text into shown code points, with a colour and a
 * source byte offset for each, and how layoutText carries these over to glyphs. A table of tag
 * forms covers the parser alone. Further cases cover offsets, plain mode and finished layouts,
 * where tagged text must match the same text without tags in everything but colour.
 */
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

#include "TextTestFonts.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

constexpr Color kBase{0.25f, 0.5f, 0.75f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

std::u32string visible(const StyledText& t) { return {t.codepoints.begin(), t.codepoints.end()}; }

struct TagCase {
    const char* source;
    const char32_t* shown;
    std::vector<Color> colors;  // per shown code point
};

TEST(RichText, TagsAreParsedOrShownAsText) {
    // Eight hex digits carry the alpha last: 80 is 128, so the alpha is 128 / 255, about 0.502.
    const Color halfRed{1, 0, 0, 128.0f / 255.0f};
    const TagCase cases[] = {
        {"<color=#FFFFFF>1.0</color>", U"1.0", {Color::white, Color::white, Color::white}},
        {"a<color=#FF000080>b</color>c", U"abc", {kBase, halfRed, kBase}},
        {"<color=#ff0000>a<color=#00FF00>b</color>c</color>d", U"abcd", {kRed, kGreen, kRed, kBase}},
        {"<COLOR=\"#00FF00\">x</Color>", U"x", {kGreen}},
        {"<color=#FF0000>open", U"open", {kRed, kRed, kRed, kRed}},  // unclosed: runs to the end
        {"</color>x", U"x", {kBase}},                                // stray close: dropped
        {"<b>x</b>", U"<b>x</b>", std::vector<Color>(8, kBase)},     // unknown tags stay text
        {"<color=#GG0000>x", U"<color=#GG0000>x", std::vector<Color>(16, kBase)},
        {"<color=#FF000>x", U"<color=#FF000>x", std::vector<Color>(15, kBase)},  // five digits: no colour
        {"<color=#FF0000", U"<color=#FF0000", std::vector<Color>(14, kBase)},  // no '>'
        {"1 < 2 > 0", U"1 < 2 > 0", std::vector<Color>(9, kBase)},
        {"<<color=#FF0000>>", U"<>", {kBase, kRed}},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.source);
        const StyledText text = parseRichText(c.source, kBase, true);
        EXPECT_EQ(visible(text), std::u32string(c.shown));
        // A size mismatch ends the test here, because the loop below indexes both lists up to
        // c.colors.size().
        ASSERT_EQ(text.colors.size(), c.colors.size());
        for (std::size_t i = 0; i < c.colors.size(); ++i)
            EXPECT_TRUE(Color::ApproxEqual(text.colors[i], c.colors[i], 1e-3f)) << "code point " << i;
    }
}

TEST(RichText, OffsetsPointIntoTheSourceAndPlainModeKeepsTags) {
    const StyledText tagged = parseRichText("<color=#FFFFFF>é1</color>", kBase, true);
    // The opening tag fills bytes 0 to 14, so é starts at 15. It takes two bytes in UTF-8, which
    // puts the 1 at 17.
    EXPECT_EQ(tagged.offsets, (std::vector<std::uint32_t>{15, 17}));
    const StyledText plain = parseRichText("<color=#FFFFFF>x", kBase, false);
    // With tags left as text, the 15 tag characters and the x make 16 code points.
    EXPECT_EQ(plain.codepoints.size(), 16u);
    EXPECT_EQ(plain.colors.front(), kBase);
}

TEST(RichText, ColorTagShowsOnlyItsTextInWhite) {
    TextSettings settings = test::uiText();
    // With a black base, white glyphs can get their colour from the tag alone.
    settings.color = Color::black;
    const TextLayout tagged = layoutText(settings, "<color=#FFFFFF>1.0</color>");
    const TextLayout plain = layoutText(settings, "1.0");
    ASSERT_EQ(tagged.glyphs.size(), 3u);
    ASSERT_EQ(plain.glyphs.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tagged.glyphs[i].glyph, plain.glyphs[i].glyph);
        EXPECT_FLOAT_EQ(tagged.glyphs[i].x, plain.glyphs[i].x);
        EXPECT_EQ(tagged.glyphs[i].color, Color::white);
    }
    EXPECT_FLOAT_EQ(tagged.width, plain.width);
    EXPECT_EQ(tagged.glyphs[0].sourceOffset, 15u);
}

}  // namespace
}  // namespace morvane
