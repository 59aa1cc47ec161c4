#pragma once
// HarfBuzz shaping of one run (one face, script and direction). Internal to the text library.
// Positions come out in ems, so one shaping serves every font size.

#include <hb.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace morvane {

class FontFace;

struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;  // index of the first code point of its cluster in the shaped text
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

struct ShapeRequest {
    const FontFace* face = nullptr;
    std::span<const char32_t> text;  // the whole paragraph or line: context for joining
    std::uint32_t begin = 0;         // the run is text[begin, end)
    std::uint32_t end = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
    bool rightToLeft = false;
    hb_language_t language = nullptr;  // nullptr: none
};

// Appends the run's glyphs in visual order, left to right.
void shapeRun(const ShapeRequest& request, std::vector<ShapedGlyph>& out);

hb_language_t shapingLanguage(const std::string& bcp47);

}  // namespace morvane
