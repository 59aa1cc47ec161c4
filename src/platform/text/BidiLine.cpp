/*
 * Turns a logical range of a paragraph into glyphs in left-to-right order. shapeLine() copies the
 * range, lets FriBidi map visual to logical positions, then shapes stretch by stretch and adds up
 * the width. ellipsisWidth() picks the face by the same rule as shapeLine(), so for the same `end`
 * both use the same one.
 */
#include "platform/text/BidiLine.h"

#include "platform/text/Font.h"
#include "platform/text/TextParagraph.h"

#include <limits>
#include <numeric>

namespace morvane {

namespace {

constexpr char32_t kEllipsis = 0x2026;
// Stands in for a run index on the appended ellipsis, which belongs to no run of the paragraph;
// differing from its neighbours' index, it is shaped alone.
constexpr std::uint32_t kEllipsisRun = std::numeric_limits<std::uint32_t>::max();

// Prefers the face of the last character kept, so the dots match the text before them; an empty
// line or a face without the glyph goes through the font's chain.
const FontFace& ellipsisFace(const TextParagraph& p, const Font& font, std::uint32_t end) {
    if (end > 0 && p.runs[p.runOf[end - 1]].face->hasGlyph(kEllipsis))
        return *p.runs[p.runOf[end - 1]].face;
    return font.faceFor(kEllipsis);
}

}  // namespace

float ellipsisWidth(const TextParagraph& p, const Font& font, std::uint32_t end, hb_language_t language) {
    const char32_t text[] = {kEllipsis};
    std::vector<ShapedGlyph> glyphs;
    shapeRun({&ellipsisFace(p, font, end), text, 0, 1, HB_SCRIPT_COMMON, p.rightToLeft(), language}, glyphs);
    float width = 0;
    for (const ShapedGlyph& g : glyphs)
        width += g.advance;
    return width;
}

VisualLine shapeLine(const TextParagraph& p, const Font& font, std::uint32_t begin, std::uint32_t end, bool ellipsis,
                     hb_language_t language) {
    std::vector<char32_t> text(p.text.begin() + begin, p.text.begin() + end);
    std::vector<FriBidiCharType> types(p.bidiTypes.begin() + begin, p.bidiTypes.begin() + end);
    // Reordering resets the levels of trailing spaces, so it must work on a copy and leave the
    // paragraph's levels intact for other lines.
    std::vector<FriBidiLevel> levels(p.levels.begin() + begin, p.levels.begin() + end);
    std::vector<std::uint32_t> runs(p.runOf.begin() + begin, p.runOf.begin() + end);
    if (ellipsis) {
        text.push_back(kEllipsis);
        types.push_back(FRIBIDI_TYPE_ON);
        // The paragraph level puts the ellipsis at the reading end of the line: on the right in
        // left-to-right text, on the left in right-to-left text.
        levels.push_back(p.baseLevel());
        runs.push_back(kEllipsisRun);
    }
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    VisualLine line;
    if (length == 0)
        return line;
    std::vector<FriBidiStrIndex> map(length);
    std::iota(map.begin(), map.end(), 0);
    // map[v] becomes the logical index shown at visual position v. On failure the line stays in
    // logical order.
    if (fribidi_reorder_line(0, types.data(), length, 0, p.direction, levels.data(), nullptr, map.data()) == 0)
        std::iota(map.begin(), map.end(), 0);

    std::vector<ShapedGlyph> shaped;
    for (FriBidiStrIndex v = 0; v < length;) {
        const FriBidiStrIndex first = map[v];
        const FriBidiLevel level = levels[first];
        const std::uint32_t run = runs[first];
        const bool rightToLeft = (level & 1) != 0;
        FriBidiStrIndex low = first, high = first, next = v + 1;
        // Extend over visually adjacent code points of the same run, level and logical sequence.
        for (; next < length; ++next) {
            const FriBidiStrIndex l = map[next];
            // Right-to-left stretches are met backwards: map values 5, 4, 3 give low 3 and high 5,
            // shaped as the range [3, 6).
            if (runs[l] != run || levels[l] != level || (rightToLeft ? l + 1 != low : l != high + 1))
                break;
            (rightToLeft ? low : high) = l;
        }
        const bool isEllipsis = run == kEllipsisRun;
        const FontFace& face = isEllipsis ? ellipsisFace(p, font, end) : *p.runs[run].face;
        const hb_script_t script = isEllipsis ? HB_SCRIPT_COMMON : p.runs[run].script;
        shaped.clear();
        shapeRun({&face, text, static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(high + 1), script,
                  rightToLeft, language},
                 shaped);
        for (ShapedGlyph g : shaped) {
            // Clusters count from the line's start; with `begin` 40, cluster 3 becomes 43 in the
            // paragraph.
            g.cluster = isEllipsis ? p.size() : begin + g.cluster;
            line.width += g.advance;
            line.glyphs.push_back({&face, g, rightToLeft});
        }
        v = next;
    }
    return line;
}

}  // namespace morvane
