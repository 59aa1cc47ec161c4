#pragma once
// Caret placement and hit testing on a laid-out text, for editable fields. Positions are byte
// offsets in the source text; a caret inside a cluster (a ligature, a letter with its marks)
// goes before the cluster.

#include "platform/text/TextLayout.h"

#include <cstdint>

namespace morvane {

struct CaretPlace {
    float x = 0;
    float top = 0;
    float bottom = 0;
    std::size_t line = 0;
};

// Where the caret before the character at `sourceOffset` is drawn; an offset past the line's
// text puts it at the line's end (the right end for left-to-right, the left end otherwise).
// A layout that truncation left without lines gives the origin.
CaretPlace caretPlace(const TextLayout& layout, std::uint32_t sourceOffset);

// The caret position nearest to a point in the layout's space.
std::uint32_t sourceOffsetAt(const TextLayout& layout, float x, float y);

}  // namespace morvane
