#pragma once
// How a text is laid out in its rectangle. Sizes are in layout units (the canvas's reference
// units); `pixelsPerUnit` says how many screen pixels one unit covers, for sharp glyphs.

#include "platform/base/Color.h"

#include <limits>
#include <string>

namespace morvane {

class Font;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// What happens to text that does not fit the rectangle.
enum class TextOverflow {
    Visible,   // drawn outside the rectangle
    Truncate,  // lines below the bottom and text past the right edge are dropped
    Ellipsis,  // as Truncate, and the last shown line ends with "…"
};

enum class TextDirection { Auto, LeftToRight, RightToLeft };

struct TextSettings {
    const Font* font = nullptr;  // required; not owned
    float fontSize = 22;
    float width = std::numeric_limits<float>::infinity();
    float height = std::numeric_limits<float>::infinity();
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Visible;
    // Best fit: the largest size from maxSize down to minSize, in steps of one unit, at which the
    // whole text fits the rectangle without breaking a word; minSize when none does.
    bool bestFit = false;
    float minSize = 16;
    float maxSize = 26;
    float lineSpacing = 1;  // multiplies the font's line height
    TextDirection direction = TextDirection::Auto;  // paragraph direction; Auto takes the first strong letter
    bool richText = true;
    Color color = Color::white;  // colour outside <color> tags
    std::string language;  // BCP 47 tag for language-specific glyph forms, empty for none
    float pixelsPerUnit = 1;
};

}  // namespace morvane
