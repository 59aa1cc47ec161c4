#pragma once
// Lays a UTF-8 text out in a rectangle: rich-text colours, font fallback, shaping, bidi,
// wrapping, alignment, best fit and truncation. Needs no GL context; GlyphAtlas turns the
// result into textured quads.
//
// Coordinates are layout units from the rectangle's bottom-left corner, y up.

#include "platform/base/Color.h"
#include "platform/text/TextSettings.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace morvane {

class FontFace;

struct PlacedGlyph {
    const FontFace* face = nullptr;
    std::uint32_t glyph = 0;       // glyph id in `face`; 0 is the missing-glyph box
    float x = 0;                   // pen position on the baseline
    float y = 0;
    float advance = 0;
    Color color;
    std::uint32_t sourceOffset = 0;  // byte offset in the source text of the glyph's first character
    bool rightToLeft = false;
};

struct TextLine {
    float left = 0;       // visible extent of the line
    float width = 0;
    float baseline = 0;
    float top = 0;        // the line box
    float bottom = 0;
    std::uint32_t glyphBegin = 0;  // glyphs [glyphBegin, glyphEnd) of the layout, left to right
    std::uint32_t glyphEnd = 0;
    std::uint32_t sourceBegin = 0;  // source bytes the line shows, up to the next line's start
    std::uint32_t sourceEnd = 0;
    bool rightToLeft = false;       // paragraph direction
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;  // at least one, also for empty text, unless truncation left none
    float width = 0;              // the widest line
    float height = 0;             // lines x line height
    float fontSize = 0;           // after best fit
    float lineHeight = 0;
    float pixelsPerUnit = 1;
    bool truncated = false;       // some text is not shown
    std::size_t missingGlyphs = 0;  // glyphs no face of the font has
};

TextLayout layoutText(const TextSettings& settings, std::string_view utf8);

struct TextSize {
    float width = 0;
    float height = 0;
};

// The text's natural size at settings.fontSize, wrapped at settings.width when settings.wrap
// is set; no best fit, no truncation. With wrap off, the width is the layout's preferred width;
// with wrap on, the height is its preferred height for that width.
TextSize measureText(const TextSettings& settings, std::string_view utf8);

}  // namespace morvane
