#pragma once
// Where lines may wrap, and greedy wrapping of a prepared paragraph. Internal to the text
// library. Breaks go after spaces and hyphens and between ideographs (not before closing or
// after opening punctuation); a word wider than the line is broken between clusters.

#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

struct TextParagraph;

// breakBefore[i] is set when a line may start at text[i]; breakBefore[0] stays clear.
void findBreakOpportunities(std::span<const char32_t> text, std::span<std::uint8_t> breakBefore);

struct LineSpan {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;         // next line's begin
    std::uint32_t visibleEnd = 0;  // end without the spaces a wrap leaves at the line's end
    bool brokenWord = false;       // no break opportunity fitted, so a word was split
};

// Wraps at `maxWidthEm` (in ems; infinity for no wrapping). A paragraph always gives at least
// one line, and every line holds at least one cluster.
std::vector<LineSpan> breakLines(const TextParagraph& paragraph, float maxWidthEm);

bool isWhiteSpace(char32_t c);

}  // namespace morvane
