#pragma once
// A whole text prepared once for layout at any size: rich text parsed, split into paragraphs
// at line feeds, each itemised and shaped. Internal to the text library.

#include "platform/text/LineBreaker.h"
#include "platform/text/TextParagraph.h"
#include "platform/text/TextSettings.h"

#include <string_view>
#include <vector>

namespace morvane {

struct PreparedText {
    const Font* font = nullptr;
    hb_language_t language = nullptr;
    std::vector<TextParagraph> paragraphs;  // at least one
};

struct WrappedLine {
    std::uint32_t paragraph = 0;
    LineSpan span;
};

PreparedText prepareText(const TextSettings& settings, std::string_view utf8);

// Wraps every paragraph at `maxWidth` layout units with the font at `fontSize`.
std::vector<WrappedLine> wrapText(const PreparedText& text, float fontSize, float maxWidth);

// Height of one line in layout units.
float lineHeight(const PreparedText& text, const TextSettings& settings, float fontSize);

// The font size to lay out at: settings.fontSize, or the best fit.
float chooseFontSize(const PreparedText& text, const TextSettings& settings);

}  // namespace morvane
