/*
 * Checks that caretPlace, which turns a byte offset into a caret position, and sourceOffsetAt,
 * which turns a point back into an offset, agree on the same layout. They are tried on
 * left-to-right, right-to-left, wrapped and empty text. Offsets run up to text.size() inclusive,
 * the caret after the last character.
 */
#include "platform/text/TextCaret.h"

#include "TextTestFonts.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(TextCaret, CaretsWalkLeftToRightAndHitTestingFindsThemAgain) {
    const std::string text = "abc def";
    TextSettings settings = test::uiText();
    const TextLayout layout = layoutText(settings, text);
    // Starts below zero so that a first caret at x 0 still counts as a step forward.
    float previous = -1;
    for (std::uint32_t offset = 0; offset <= text.size(); ++offset) {
        const CaretPlace place = caretPlace(layout, offset);
        EXPECT_GT(place.x, previous) << offset;
        previous = place.x;
        const float middle = (place.top + place.bottom) / 2;
        EXPECT_EQ(sourceOffsetAt(layout, place.x + 0.5f, middle), offset);
    }
    EXPECT_FLOAT_EQ(caretPlace(layout, 7).x, layout.lines[0].left + layout.lines[0].width);
    EXPECT_EQ(sourceOffsetAt(layout, -100, 0), 0u);
    EXPECT_EQ(sourceOffsetAt(layout, 1000, 0), text.size());
}

TEST(TextCaret, RightToLeftCaretsWalkRightToLeft) {
    const std::string text = "بيت";
    const TextLayout layout = layoutText(test::uiText(), text);
    float previous = 1e9f;
    // Each of these letters is two bytes long, so odd offsets would fall inside a letter.
    for (std::uint32_t offset = 0; offset <= text.size(); offset += 2) {
        const CaretPlace place = caretPlace(layout, offset);
        EXPECT_LT(place.x, previous) << offset;
        previous = place.x;
    }
    // Left of the word is its logical end.
    EXPECT_EQ(sourceOffsetAt(layout, -5, layout.lines[0].baseline), text.size());
}

TEST(TextCaret, WrappedLinesAndEmptyText) {
    TextSettings settings = test::uiText();
    // Too narrow for both words, so the text breaks at the space and offset 4, the t of "two",
    // opens the second line.
    settings.width = 60;
    const std::string text = "one two";
    const TextLayout layout = layoutText(settings, text);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(caretPlace(layout, 4).line, 1u);
    EXPECT_EQ(sourceOffsetAt(layout, 0, layout.lines[1].baseline), 4u);
    const TextLayout empty = layoutText(settings, "");
    EXPECT_EQ(caretPlace(empty, 0).x, 0.0f);
    EXPECT_EQ(sourceOffsetAt(empty, 10, 10), 0u);
}

}  // namespace
}  // namespace morvane
