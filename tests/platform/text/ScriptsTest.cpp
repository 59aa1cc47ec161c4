#include "platform/text/ArabicShaping.h"
#include "platform/text/TextLayout.h"

#include "TextTestFonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace morvane {
namespace {

struct Sample {
    const char* script;
    const char* text;
};

// One line per script of the language list, as the language menu shows them.
const Sample kSamples[] = {
    {"Latin", "Sculpt, paint & export — Français, Español, Türk"},
    {"Cyrillic", "Українська мова, русский язык"},
    {"Arabic", "العربية - لغة جميلة ١٢٣"},
    {"Devanagari", "हिंदी भाषा में स्वागत है"},
    {"CJK", "简体中文 中國傳統的 日本語のテキスト 한국어"},
};

TEST(Scripts, EverySampleHasAGlyphForEveryCharacter) {
    const TextSettings settings = test::uiText();
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.script);
        const TextLayout layout = layoutText(settings, sample.text);
        EXPECT_EQ(layout.missingGlyphs, 0u);
        EXPECT_GT(layout.glyphs.size(), 5u);
        for (const PlacedGlyph& g : layout.glyphs)
            EXPECT_NE(g.glyph, 0u) << "at byte " << g.sourceOffset;
    }
}

TEST(Scripts, MissingGlyphsAreCounted) {
    // Linear B and a private-use plane: no installed face has them.
    const TextLayout layout = layoutText(test::uiText(), "a\U00010000b\U0010FFFD");
    EXPECT_EQ(layout.missingGlyphs, 2u);
}

TEST(Scripts, ArabicRunsRightToLeftInJoinedForms) {
    const std::string word = "سلام";  // four letters, two bytes each
    const TextLayout layout = layoutText(test::uiText(), word);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.lines[0].rightToLeft);
    // Visual order is the reverse of logical order: the first letter is drawn rightmost.
    std::vector<std::uint32_t> visualOffsets;
    for (const PlacedGlyph& g : layout.glyphs) {
        EXPECT_TRUE(g.rightToLeft);
        visualOffsets.push_back(g.sourceOffset);
    }
    EXPECT_TRUE(std::is_sorted(visualOffsets.rbegin(), visualOffsets.rend()));
    EXPECT_TRUE(std::is_sorted(layout.glyphs.begin(), layout.glyphs.end(),
                               [](const PlacedGlyph& a, const PlacedGlyph& b) { return a.x < b.x; }));
    // Lam and alef join into one ligature glyph.
    EXPECT_EQ(layout.glyphs.size(), 3u);
}

TEST(Scripts, ArabicLettersTakeTheirJoinedForms) {
    // Beh, yeh, teh: initial, medial and final forms, each unlike the letter alone.
    const std::string word = "بيت";
    const TextLayout layout = layoutText(test::uiText(), word);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    std::map<std::uint32_t, std::uint32_t> joined;
    for (const PlacedGlyph& g : layout.glyphs)
        joined[g.sourceOffset] = g.glyph;
    for (std::uint32_t offset = 0; offset < word.size(); offset += 2) {
        const TextLayout alone = layoutText(test::uiText(), word.substr(offset, 2));
        ASSERT_EQ(alone.glyphs.size(), 1u);
        EXPECT_NE(alone.glyphs[0].glyph, joined[offset]) << "letter at byte " << offset;
    }
}

TEST(Scripts, MixedDirectionsKeepEachRunInItsOwnOrder) {
    // "abc <arabic> xyz" in a left-to-right paragraph: abc, then the Arabic word reversed (its
    // lam-alef ligature is one glyph at byte 6), then xyz.
    const std::string text = "abc سلام xyz";
    const TextLayout layout = layoutText(test::uiText(), text);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FALSE(layout.lines[0].rightToLeft);
    std::vector<std::uint32_t> visual;
    for (const PlacedGlyph& g : layout.glyphs)
        visual.push_back(g.sourceOffset);
    const std::vector<std::uint32_t> expected = {0, 1, 2, 3, 10, 6, 4, 12, 13, 14, 15};
    EXPECT_EQ(visual, expected);
}

TEST(Scripts, ParagraphDirectionCanBeForced) {
    TextSettings settings = test::uiText();
    settings.direction = TextDirection::RightToLeft;
    const TextLayout forced = layoutText(settings, "abc");
    EXPECT_TRUE(forced.lines[0].rightToLeft);
    EXPECT_EQ(forced.glyphs.front().sourceOffset, 0u);  // Latin stays left to right inside
    settings.direction = TextDirection::Auto;
    EXPECT_FALSE(layoutText(settings, "123 abc").lines[0].rightToLeft);
    EXPECT_TRUE(layoutText(settings, "123 سلام").lines[0].rightToLeft);
}

TEST(Scripts, ArabicShapingGivesPresentationFormsInLogicalOrder) {
    const std::string plain = "سلام";
    const std::string shaped = shapeArabic(plain);
    EXPECT_NE(shaped, plain);
    // Presentation forms live in U+FB50..U+FEFF: three-byte sequences starting 0xEF.
    EXPECT_EQ(static_cast<unsigned char>(shaped[0]), 0xEF);
    // The layout draws them right to left like the unshaped text, with the same glyphs.
    const TextLayout a = layoutText(test::uiText(), plain);
    const TextLayout b = layoutText(test::uiText(), shaped);
    EXPECT_EQ(b.missingGlyphs, 0u);
    EXPECT_TRUE(b.lines[0].rightToLeft);
    ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
    EXPECT_NEAR(a.width, b.width, 1.0f);
    // Lam with alef becomes one ligature letter; other text passes through.
    EXPECT_EQ(shapeArabic("لا"), "\uFEFB");
    EXPECT_EQ(shapeArabic("abc 123"), "abc 123");
    EXPECT_EQ(shapeArabic(""), "");
}

TEST(Scripts, DevanagariClustersStayTogether) {
    // "हिंदी": the vowel sign i is drawn before its consonant, but both belong to one cluster.
    const TextLayout layout = layoutText(test::uiText(), "हिंदी");
    EXPECT_EQ(layout.missingGlyphs, 0u);
    for (const PlacedGlyph& g : layout.glyphs)
        EXPECT_NE(g.face->path().find("Devanagari"), std::string::npos);
}

TEST(Scripts, IconsAreLigaturesOfTheIconFont) {
    TextSettings settings = test::uiText(64);
    settings.font = &FontCatalog::system().icons();
    const TextLayout byName = layoutText(settings, "home");
    const TextLayout byCodepoint = layoutText(settings, "\uE88A");
    ASSERT_EQ(byName.glyphs.size(), 1u);
    ASSERT_EQ(byCodepoint.glyphs.size(), 1u);
    EXPECT_EQ(byName.glyphs[0].glyph, byCodepoint.glyphs[0].glyph);
    EXPECT_NE(byName.glyphs[0].glyph, 0u);
    EXPECT_NEAR(byName.width, 64.0f, 0.5f);  // icons are one em wide
}

}  // namespace
}  // namespace morvane
