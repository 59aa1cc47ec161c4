#pragma once
// One line of a prepared paragraph in visual order: the line's levels are reordered with
// FriBidi (trailing spaces take the paragraph level) and each stretch of one run and level is
// shaped again on its own, so joining and kerning stop at the line's edges. Internal.

#include "platform/text/TextShaper.h"

#include <cstdint>
#include <vector>

namespace morvane {

class Font;
class FontFace;
struct TextParagraph;

struct LineGlyph {
    const FontFace* face = nullptr;
    ShapedGlyph shaped;           // cluster: index in the paragraph; the paragraph size for the ellipsis
    bool rightToLeft = false;
};

struct VisualLine {
    std::vector<LineGlyph> glyphs;  // left to right
    float width = 0;                // ems
};

// Shapes paragraph text[begin, end), followed by "…" when `ellipsis` is set.
VisualLine shapeLine(const TextParagraph& paragraph, const Font& font, std::uint32_t begin, std::uint32_t end,
                     bool ellipsis, hb_language_t language);

// Width in ems of the "…" that ends a cut line, in the face that would draw it.
float ellipsisWidth(const TextParagraph& paragraph, const Font& font, std::uint32_t end, hb_language_t language);

}  // namespace morvane
