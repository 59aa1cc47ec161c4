/*
 * Exercises layoutText and measureText on strings, without drawing anything. Each test takes
 * settings from test::uiText, changes the few that matter and inspects the resulting lines, glyphs
 * and totals. Many expected values come from another measurement or from line heights instead of
 * fixed numbers, which keeps them independent of exact font metrics. The y axis points up, so a
 * later line has a smaller baseline, and source positions are byte offsets into the UTF-8 text.
 */
#include "platform/text/TextLayout.h"

#include "TextTestFonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace morvane {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// Cuts out the bytes of one line, with sourceEnd exclusive. The source must be the same text that
// was laid out, or the offsets mean nothing.
std::string lineText(std::string_view source, const TextLine& line) {
    return std::string(source.substr(line.sourceBegin, line.sourceEnd - line.sourceBegin));
}

// The glyph of the ellipsis character in the face that drew the last glyph.
bool endsWithEllipsis(const TextLayout& layout) {
    if (layout.glyphs.empty())
        return false;
    const PlacedGlyph& last = layout.glyphs.back();
    // Glyph indices are numbered per face, so the ellipsis has to be looked up in the face of that
    // very glyph. This test suits left-to-right text, where the last glyph drawn is also the end
    // of the line.
    return last.glyph == last.face->glyphIndex(0x2026);
}

TEST(Layout, MeasuresAndWrapsWithoutAGlContext) {
    TextSettings settings = test::uiText(20);
    settings.wrap = false;
    const float one = measureText(settings, "hello").width;
    const float two = measureText(settings, "hello world").width;
    EXPECT_GT(one, 20.0f);
    EXPECT_GT(two, one * 2);

    settings.wrap = true;
    // The midpoint between both measured widths forces a break after the first word whatever the
    // font's exact advances are.
    settings.width = (one + two) / 2;  // room for "hello " but not "hello world"
    const std::string text = "hello world";
    const TextLayout layout = layoutText(settings, text);
    ASSERT_EQ(layout.lines.size(), 2u);
    // The space belongs to the line's source range although its width is left out, so the two
    // ranges together cover the text without a gap.
    EXPECT_EQ(lineText(text, layout.lines[0]), "hello ");
    EXPECT_EQ(lineText(text, layout.lines[1]), "world");
    EXPECT_NEAR(layout.lines[0].width, one, 0.5f);  // the space a wrap leaves is not counted
    EXPECT_FLOAT_EQ(layout.height, 2 * layout.lineHeight);
    EXPECT_NEAR(layout.lines[0].baseline - layout.lines[1].baseline, layout.lineHeight, 1.0f);  // on whole pixels
    EXPECT_FLOAT_EQ(measureText(settings, text).height, layout.height);
    EXPECT_LE(layout.width, settings.width);
    EXPECT_FALSE(layout.truncated);
}

TEST(Layout, PreferredWidthLaysOutOnOneLine) {
    TextSettings settings = test::uiText();
    const std::string text = "Symmetry and radial copies";
    settings.wrap = false;
    const TextSize preferred = measureText(settings, text);
    settings.wrap = true;
    // Feeds the measured width straight back as the limit. Wrapping must accept a line that is
    // exactly as wide as the rectangle, or a label sized to its preferred width would break.
    settings.width = preferred.width;
    const TextLayout layout = layoutText(settings, text);
    EXPECT_EQ(layout.lines.size(), 1u);
    EXPECT_NEAR(layout.width, preferred.width, 0.01f);
    EXPECT_FLOAT_EQ(preferred.height, layout.lineHeight);
}

TEST(Layout, LongWordsBreakBetweenClustersAndIdeographsWrapWithoutSpaces) {
    TextSettings settings = test::uiText(20);
    settings.width = 60;
    const TextLayout word = layoutText(settings, "Supercalifragilistic");
    EXPECT_GT(word.lines.size(), 2u);
    for (const TextLine& line : word.lines)
        EXPECT_LE(line.width, 60.0f + 1e-3f);

    // An ideograph is one em wide, here 20 units, so three take 60 of the 70 units and a fourth
    // would need 80.
    settings.width = 20 * 3.5f;  // three ideographs a line
    const std::string cjk = "简体中文中國傳統的。";
    const TextLayout lines = layoutText(settings, cjk);
    // Filling by width alone would give 3 + 3 + 3 + 1 characters, with the full stop alone on line
    // four. Moving one ideograph down makes it 3 + 3 + 2 + 2, still four lines.
    ASSERT_EQ(lines.lines.size(), 4u);
    EXPECT_EQ(lineText(cjk, lines.lines[0]), "简体中");
    // The full stop never starts a line: it pulls the ideograph before it down.
    EXPECT_EQ(lineText(cjk, lines.lines[3]), "的。");
}

TEST(Layout, RightToLeftParagraphsWrapInLogicalOrder) {
    TextSettings settings = test::uiText(20);
    settings.width = 120;
    settings.horizontal = HorizontalAlignment::Right;
    const std::string text = "مرحبا بكم في التطبيق الجديد";
    const TextLayout layout = layoutText(settings, text);
    ASSERT_GE(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].sourceBegin, 0u);  // the first words go on the first line
    // The glyphs of a line are stored from left to right as drawn, so glyphEnd - 1 is the
    // rightmost one and, in this text, the first in reading order.
    for (const TextLine& line : layout.lines) {
        EXPECT_TRUE(line.rightToLeft);
        EXPECT_NEAR(line.left + line.width, 120.0f, 1e-3f);
        // Within a line the earliest character is drawn rightmost.
        EXPECT_EQ(layout.glyphs[line.glyphEnd - 1].sourceOffset, line.sourceBegin);
    }
    EXPECT_EQ(layout.missingGlyphs, 0u);
}

TEST(Layout, LineFeedsStartParagraphs) {
    const TextSettings settings = test::uiText();
    struct Case {
        const char* text;
        std::size_t lines;
    };
    // Empty text still has one line, and a break at the end opens another empty one. "\r\n" counts
    // as a single break, and the line separator U+2028 breaks like a line feed.
    const Case cases[] = {{"", 1}, {"a", 1}, {"a\nb", 2}, {"a\n", 2}, {"\n\n", 3}, {"a\r\nb", 2}, {"a\u2028b", 2}};
    for (const Case& c : cases) {
        const TextLayout layout = layoutText(settings, c.text);
        EXPECT_EQ(layout.lines.size(), c.lines) << c.text;
        EXPECT_FLOAT_EQ(layout.height, static_cast<float>(c.lines) * layout.lineHeight) << c.text;
    }
    const TextLayout two = layoutText(settings, "ab\ncd");
    // Offset 3 is the byte after the line feed. The line feed itself produces no glyph, which
    // leaves the four letters.
    EXPECT_EQ(two.lines[1].sourceBegin, 3u);
    EXPECT_EQ(two.glyphs.size(), 4u);
}

// Expected position for one pair of alignments, where 0 means flush left or top and 1 flush right
// or bottom.
struct AlignCase {
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    float left;  // as a fraction of the free width
    float top;   // as a fraction of the free height, from the top
};

TEST(Layout, AlignsTheBlockInTheRectangle) {
    const AlignCase cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0, 0},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, 0.5f, 0.5f},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 1, 1},
        {HorizontalAlignment::Right, VerticalAlignment::Top, 1, 0},
        {HorizontalAlignment::Left, VerticalAlignment::Bottom, 0, 1},
    };
    TextSettings settings = test::uiText();
    settings.width = 300;
    settings.height = 200;
    for (const AlignCase& c : cases) {
        settings.horizontal = c.horizontal;
        settings.vertical = c.vertical;
        const TextLayout layout = layoutText(settings, "Mask");
        const TextLine& line = layout.lines[0];
        EXPECT_NEAR(line.left, (300 - line.width) * c.left, 1e-3f);
        // With y pointing up, the top edge is at 200. Top alignment puts the line's top there, and
        // bottom alignment gives 200 - (200 - lineHeight) = lineHeight, so that the line rests on
        // 0.
        EXPECT_NEAR(line.top, 200 - (200 - layout.lineHeight) * c.top, 1e-3f);
        // The tolerance of one unit leaves room for snapping to whole pixels.
        EXPECT_NEAR(layout.glyphs[0].x, line.left, 1.0f);
        EXPECT_GT(line.baseline, line.bottom);
        EXPECT_LT(line.baseline, line.top);
    }
}

TEST(Layout, LineSpacingScalesTheLineHeight) {
    TextSettings settings = test::uiText();
    const TextLayout single = layoutText(settings, "a\nb");
    settings.lineSpacing = 2;
    const TextLayout twice = layoutText(settings, "a\nb");
    EXPECT_FLOAT_EQ(twice.lineHeight, 2 * single.lineHeight);
    // Baselines are placed on whole pixels, so their distance may differ a little from the exact
    // line height.
    EXPECT_NEAR(twice.lines[0].baseline - twice.lines[1].baseline, 2 * single.lineHeight, 1.0f);
}

TEST(Layout, GlyphsSitOnWholePixels) {
    TextSettings settings = test::uiText(21.3f);
    // At 1.5 pixels per unit, whole pixels lie 2/3 of a unit apart, so positions must be
    // multiplied by the scale before they are compared with integers. The fractional font size and
    // the centring in an odd width make unsnapped positions unlikely to pass by chance.
    settings.pixelsPerUnit = 1.5f;
    settings.horizontal = HorizontalAlignment::Center;
    settings.width = 101;
    for (const PlacedGlyph& g : layoutText(settings, "snapped text").glyphs) {
        EXPECT_NEAR(g.x * 1.5f, std::round(g.x * 1.5f), 1e-3f);
        EXPECT_NEAR(g.y * 1.5f, std::round(g.y * 1.5f), 1e-3f);
    }
}

TEST(Layout, BestFitShrinksUntilTheTextFits) {
    TextSettings settings = test::uiText();
    settings.bestFit = true;
    settings.minSize = 8;
    settings.maxSize = 40;
    settings.width = 200;
    settings.height = 60;
    const std::string text = "Remesh the whole object with a finer resolution";
    const TextLayout fitted = layoutText(settings, text);
    EXPECT_LT(fitted.fontSize, 40.0f);
    EXPECT_GE(fitted.fontSize, 8.0f);
    EXPECT_LE(fitted.height, 60.0f);
    EXPECT_LE(fitted.width, 200.0f);
    // One unit larger no longer fits.
    TextSettings larger = settings;
    // With bestFit off, fontSize is used as given, so this measures exactly the next size up.
    // Together with the checks above it shows that the fitted size is the largest one to within a
    // unit.
    larger.bestFit = false;
    larger.fontSize = fitted.fontSize + 1;
    EXPECT_GT(measureText(larger, text).height, 60.0f);

    // Short text keeps the largest size; text that never fits takes the smallest.
    EXPECT_FLOAT_EQ(layoutText(settings, "OK").fontSize, 40.0f);
    // Less than one line even at minSize, so no size fits and the lower bound decides.
    settings.height = 5;
    EXPECT_FLOAT_EQ(layoutText(settings, text).fontSize, 8.0f);
    // A word that only fits when smaller is not broken while a smaller size keeps it whole.
    settings.height = 200;
    // The height now has room for more than one line, so a split word would pass a check on height
    // alone; the single line shows that the size was reduced for the sake of the width.
    const TextLayout word = layoutText(settings, "Subdivision");
    EXPECT_EQ(word.lines.size(), 1u);
    EXPECT_LE(word.width, 200.0f);
}

TEST(Layout, TruncationDropsWhatDoesNotFit) {
    TextSettings settings = test::uiText(20);
    settings.width = 150;
    const std::string text = "one two three four five six seven eight nine ten";
    const TextLayout all = layoutText(settings, text);
    ASSERT_GT(all.lines.size(), 2u);
    // Two and a half lines of room: two fit whole, and the third must be dropped rather than shown
    // in part.
    settings.height = all.lineHeight * 2.5f;

    settings.overflow = TextOverflow::Visible;
    EXPECT_EQ(layoutText(settings, text).lines.size(), all.lines.size());

    settings.overflow = TextOverflow::Truncate;
    const TextLayout cut = layoutText(settings, text);
    EXPECT_EQ(cut.lines.size(), 2u);
    EXPECT_TRUE(cut.truncated);
    EXPECT_FALSE(endsWithEllipsis(cut));

    settings.overflow = TextOverflow::Ellipsis;
    const TextLayout dots = layoutText(settings, text);
    EXPECT_EQ(dots.lines.size(), 2u);
    EXPECT_TRUE(dots.truncated);
    EXPECT_TRUE(endsWithEllipsis(dots));
    // The ellipsis counts towards the width, so text has to give way to it when the line is
    // already full.
    EXPECT_LE(dots.lines[1].width, 150.0f + 1e-3f);

    // One line without wrapping is cut at the right edge.
    settings.wrap = false;
    // An unlimited height leaves the width as the only reason to cut.
    settings.height = kInf;
    const TextLayout single = layoutText(settings, text);
    ASSERT_EQ(single.lines.size(), 1u);
    EXPECT_TRUE(endsWithEllipsis(single));
    EXPECT_LE(single.width, 150.0f + 1e-3f);
    // Guards against cutting far too much, which the upper bound alone would accept.
    EXPECT_GT(single.width, 100.0f);
    settings.overflow = TextOverflow::Truncate;
    EXPECT_LE(layoutText(settings, text).width, 150.0f + 1e-3f);

    // Text that fits is left alone.
    settings.overflow = TextOverflow::Ellipsis;
    const TextLayout fits = layoutText(settings, "one");
    EXPECT_FALSE(fits.truncated);
    EXPECT_FALSE(endsWithEllipsis(fits));
}

TEST(Layout, RightToLeftTruncationPutsTheEllipsisOnTheLeft) {
    TextSettings settings = test::uiText(20);
    settings.width = 80;
    settings.wrap = false;
    settings.overflow = TextOverflow::Ellipsis;
    const TextLayout layout = layoutText(settings, "مرحبا بكم في التطبيق");
    ASSERT_FALSE(layout.glyphs.empty());
    // Glyphs are stored from left to right, so the end of a right-to-left line is the front of the
    // array. That is why endsWithEllipsis, which looks at the back, is not used here.
    const PlacedGlyph& leftmost = layout.glyphs.front();
    EXPECT_EQ(leftmost.glyph, leftmost.face->glyphIndex(0x2026));
    EXPECT_LE(layout.width, 80.0f + 1e-3f);
}

TEST(Layout, OddInputGivesAResultNotACrash) {
    struct Case {
        float fontSize, width, height, minSize, maxSize;
        bool bestFit;
    };
    // Covers zero, negative, huge, infinite and NaN values, as well as a minSize of 30 above a
    // maxSize of 10. Ten cases, five texts and three overflow modes make 150 layouts.
    const Case cases[] = {
        {0, 100, 100, 8, 20, false},   {-5, 100, 100, 8, 20, false},     {22, 0, 0, 8, 20, false},
        {22, -10, -10, 8, 20, true},   {22, 100, 100, 30, 10, true},     {1e9f, 100, 100, 8, 20, false},
        {22, 100, 100, -1e9f, 1e9f, true}, {22, kInf, kInf, 8, 20, true},  {kNan, kNan, kNan, kNan, 20, true},
        {kNan, 100, 100, 8, 20, false},
    };
    // The explicit length of 10 keeps the text after the NUL byte; building the string from a
    // plain C string would stop at "nul".
    const std::string texts[] = {"", "\xff\xfe broken \xc3 utf8", std::string("nul\0inside", 10), "<color=#>x</color>",
                                 "\t\x01\x7f"};
    for (const Case& c : cases) {
        for (const std::string& text : texts) {
            for (TextOverflow overflow : {TextOverflow::Visible, TextOverflow::Truncate, TextOverflow::Ellipsis}) {
                TextSettings settings = test::uiText(c.fontSize);
                settings.width = c.width;
                settings.height = c.height;
                settings.minSize = c.minSize;
                settings.maxSize = c.maxSize;
                settings.bestFit = c.bestFit;
                settings.overflow = overflow;
                // Neither this nor pixelsPerUnit gets a usable value in any case. A NaN fontSize
                // compares false with 100 and so takes the -1 branch.
                settings.lineSpacing = c.fontSize > 100 ? kNan : -1;
                settings.pixelsPerUnit = c.bestFit ? kInf : kNan;
                const TextLayout layout = layoutText(settings, text);
                // One NaN or infinity that slips through the arithmetic would spread into these
                // totals or into the glyph positions below, so both are checked.
                EXPECT_TRUE(std::isfinite(layout.width) && std::isfinite(layout.height));
                EXPECT_GE(layout.fontSize, 0.0f);
                EXPECT_GE(layout.height, 0.0f);
                for (const PlacedGlyph& g : layout.glyphs)
                    EXPECT_TRUE(std::isfinite(g.x) && std::isfinite(g.y));
            }
        }
    }
    // Broken bytes are shown as replacement characters, which the fonts have.
    EXPECT_EQ(layoutText(test::uiText(), "a\xff" "b").missingGlyphs, 0u);
}

}  // namespace
}  // namespace morvane
