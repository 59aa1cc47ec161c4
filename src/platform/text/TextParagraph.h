#pragma once
// One paragraph (text between line feeds) prepared for layout: bidi embedding levels, runs of
// one face, script and level, and per code point advances (in ems) and break opportunities.
// Independent of the font size, so best fit lays it out many times from one preparation.
// Internal to the text library.

#include "platform/base/Color.h"

#include <fribidi.h>
#include <hb.h>

#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

class Font;
class FontFace;

struct TextRun {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    const FontFace* face = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    FriBidiLevel level = 0;
};

struct TextParagraph {
    std::vector<char32_t> text;
    std::vector<Color> colors;
    std::vector<std::uint32_t> offsets;  // source byte offset per code point
    std::uint32_t sourceBegin = 0;       // source bytes of the whole paragraph
    std::uint32_t sourceEnd = 0;
    std::vector<FriBidiCharType> bidiTypes;
    std::vector<FriBidiLevel> levels;
    FriBidiParType direction = FRIBIDI_PAR_LTR;  // resolved
    std::vector<TextRun> runs;
    std::vector<std::uint32_t> runOf;       // run index per code point
    std::vector<float> position;            // ems from the start to before each code point; size() + 1 entries
    std::vector<std::uint8_t> clusterStart; // a caret or break may go before this code point
    std::vector<std::uint8_t> breakBefore;  // a line may wrap before this code point

    std::uint32_t size() const { return static_cast<std::uint32_t>(text.size()); }
    bool rightToLeft() const { return direction == FRIBIDI_PAR_RTL; }
    FriBidiLevel baseLevel() const { return rightToLeft() ? 1 : 0; }
    // Width in ems of text[begin, end).
    float width(std::uint32_t begin, std::uint32_t end) const { return position[end] - position[begin]; }
};

struct ParagraphSource {
    std::span<const char32_t> text;
    std::span<const Color> colors;
    std::span<const std::uint32_t> offsets;
    std::uint32_t sourceBegin = 0;
    std::uint32_t sourceEnd = 0;
};

// `direction` is FRIBIDI_PAR_ON for automatic, else LTR or RTL.
TextParagraph prepareParagraph(const ParagraphSource& source, const Font& font, FriBidiParType direction,
                               hb_language_t language);

}  // namespace morvane
