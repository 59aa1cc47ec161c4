#include "platform/text/TextCaret.h"

#include <limits>

namespace morvane {

namespace {

std::size_t lineOf(const TextLayout& layout, std::uint32_t sourceOffset) {
    std::size_t line = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].sourceBegin <= sourceOffset)
            line = i;
    }
    return line;
}

float lineEndX(const TextLine& line) { return line.rightToLeft ? line.left : line.left + line.width; }

// The first source offset after the cluster of `glyph` on its line; the line's end when none.
std::uint32_t nextOffset(const TextLayout& layout, const TextLine& line, const PlacedGlyph& glyph) {
    std::uint32_t next = std::numeric_limits<std::uint32_t>::max();
    for (std::uint32_t i = line.glyphBegin; i < line.glyphEnd; ++i) {
        const std::uint32_t offset = layout.glyphs[i].sourceOffset;
        if (offset > glyph.sourceOffset && offset < next)
            next = offset;
    }
    return next == std::numeric_limits<std::uint32_t>::max() ? line.sourceEnd : next;
}

}  // namespace

CaretPlace caretPlace(const TextLayout& layout, std::uint32_t sourceOffset) {
    CaretPlace place;
    if (layout.lines.empty())
        return place;
    place.line = lineOf(layout, sourceOffset);
    const TextLine& line = layout.lines[place.line];
    place.top = line.top;
    place.bottom = line.bottom;
    place.x = lineEndX(line);
    // The glyph of the first cluster at or after the offset; the caret goes on its leading edge.
    const PlacedGlyph* best = nullptr;
    for (std::uint32_t i = line.glyphBegin; i < line.glyphEnd; ++i) {
        const PlacedGlyph& g = layout.glyphs[i];
        if (g.sourceOffset >= sourceOffset && (!best || g.sourceOffset < best->sourceOffset))
            best = &g;
    }
    if (best)
        place.x = best->rightToLeft ? best->x + best->advance : best->x;
    return place;
}

std::uint32_t sourceOffsetAt(const TextLayout& layout, float x, float y) {
    if (layout.lines.empty())
        return 0;
    std::size_t index = layout.lines.size() - 1;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (y >= layout.lines[i].bottom) {
            index = i;
            break;
        }
    }
    const TextLine& line = layout.lines[index];
    const bool beforeLeft = x < line.left;
    if (beforeLeft || x >= line.left + line.width || line.glyphBegin == line.glyphEnd) {
        // Outside the glyphs: the line's start on its leading side, its end on the other.
        const bool atStart = beforeLeft != line.rightToLeft;
        return atStart ? line.sourceBegin : line.sourceEnd;
    }
    for (std::uint32_t i = line.glyphBegin; i < line.glyphEnd; ++i) {
        const PlacedGlyph& g = layout.glyphs[i];
        if (x < g.x || x >= g.x + g.advance)
            continue;
        const bool leftHalf = x < g.x + g.advance * 0.5f;
        return leftHalf != g.rightToLeft ? g.sourceOffset : nextOffset(layout, line, g);
    }
    return line.sourceBegin;
}

}  // namespace morvane
