#pragma once
// Rich-text markup: `<color=#RRGGBB>` and `<color=#RRGGBBAA>` ... `</color>`, nestable.
// Anything else that looks like a tag is shown as text; an unclosed colour runs to the end and a
// stray `</color>` is dropped, so no input can break the text around it.

#include "platform/base/Color.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace morvane {

struct StyledText {
    std::vector<char32_t> codepoints;     // visible text, tags removed
    std::vector<Color> colors;        // colour of each code point
    std::vector<std::uint32_t> offsets;   // byte offset of each code point in the source text
};

// `richText` false takes every character literally.
StyledText parseRichText(std::string_view utf8, Color baseColor, bool richText);

}  // namespace morvane
