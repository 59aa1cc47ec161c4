/*
 * Turns settings and a string into positioned glyphs. layoutText prepares the text, picks the font
 * size, wraps, truncates, shapes each shown line and then places its glyphs; each step uses the
 * results of those before it, so their order is fixed. Widths stay in ems until placement
 * multiplies them by the font size. Truncation works on the widths of the prepared paragraph, and
 * shapeShown corrects the cut once the real line is shaped. measureText shares the preparing and
 * wrapping but stops before truncation and placement.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/BidiLine.h"
#include "platform/text/Font.h"
#include "platform/text/PreparedText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace morvane {

namespace {

constexpr float kTolerance = 1e-3f;

// What one wrapped line shows after truncation.
struct ShownLine {
    std::uint32_t paragraph = 0;
    LineSpan span;
    // End of the text that is drawn. It can lie before span.visibleEnd, while span itself keeps
    // the full source range of the line.
    std::uint32_t shownEnd = 0;
    bool ellipsis = false;
    bool cut = false;  // shortened to fit the width
};

// The largest cut of the line [begin, end) that is a cluster boundary and, with an ellipsis
// after it when asked, fits `maxWidthEm`; nullopt when not even the ellipsis alone fits.
std::optional<std::uint32_t> cutToFit(const TextParagraph& p, std::uint32_t begin, std::uint32_t end,
                                      float maxWidthEm, float ellipsisEm) {
    // Walks back from the end, so the first cut that fits is the longest. The e == end test comes
    // first because end may be the paragraph's size, and the e == begin test comes before --e
    // because e is unsigned and begin may be 0.
    for (std::uint32_t e = end;; --e) {
        if (e == end || p.clusterStart[e]) {
            std::uint32_t visible = e;
            while (visible > begin && isWhiteSpace(p.text[visible - 1]))
                --visible;
            // Spaces before the cut are already gone, so an ellipsis sits directly after the word:
            // "hello wor" cut after the space returns 5.
            if (p.width(begin, visible) + ellipsisEm <= maxWidthEm + kTolerance)
                return visible;
        }
        if (e == begin)
            return std::nullopt;
    }
}

std::vector<ShownLine> truncate(const PreparedText& text, const TextSettings& settings, float size, float height,
                                std::vector<WrappedLine> wrapped, bool& truncated) {
    const bool clips = settings.overflow != TextOverflow::Visible;
    std::size_t keep = wrapped.size();
    if (clips && std::isfinite(settings.height) && height > 0) {
        // Only whole lines are kept: a height of 50 with lines of 20 keeps 2. The tolerance saves
        // a line when rounding turns a quotient of 3 into 2.9999. The result may be 0, and then
        // nothing is shown.
        keep = std::min(keep, static_cast<std::size_t>(std::floor(settings.height / height + kTolerance)));
    }
    const bool droppedLines = keep < wrapped.size();
    truncated = droppedLines;
    std::vector<ShownLine> shown;
    for (std::size_t i = 0; i < keep; ++i) {
        const WrappedLine& line = wrapped[i];
        const TextParagraph& p = text.paragraphs[line.paragraph];
        ShownLine s{line.paragraph, line.span, line.span.visibleEnd, false};
        const bool last = i + 1 == keep;
        const bool wantsEllipsis = settings.overflow == TextOverflow::Ellipsis;
        const float maxWidthEm = size > 0 ? settings.width / size : 0;
        const bool tooWide = clips && std::isfinite(settings.width) &&
                             p.width(s.span.begin, s.shownEnd) > maxWidthEm + kTolerance;
        // The last kept line gets an ellipsis even if it fits, because the lines after it were
        // dropped. Other lines are cut only for their own width.
        if (tooWide || (last && droppedLines && wantsEllipsis)) {
            truncated = true;
            const float ellipsisEm = wantsEllipsis ? ellipsisWidth(p, *text.font, s.shownEnd, text.language) : 0;
            const float limit = std::isfinite(settings.width) ? maxWidthEm : std::numeric_limits<float>::infinity();
            // With no width limit there is nothing for shapeShown to shrink to, so the line is not
            // marked as cut.
            s.cut = std::isfinite(limit);
            if (auto cut = cutToFit(p, s.span.begin, s.shownEnd, limit, ellipsisEm)) {
                s.shownEnd = *cut;
                s.ellipsis = wantsEllipsis;
            } else {
                // Not even the ellipsis fits. The line is left empty but stays in the list, so it
                // still takes up its height.
                s.shownEnd = s.span.begin;
            }
        }
        shown.push_back(s);
    }
    return shown;
}

// The colour of the code point before `end`: the ellipsis takes the colour of the text it ends.
Color colorBefore(const TextParagraph& p, std::uint32_t end, Color fallback) {
    // Must come before the clamp, whose range 1 to 0 would be invalid for an empty paragraph.
    if (p.colors.empty())
        return fallback;
    // An end of 0 takes the colour of the first code point.
    return p.colors[std::clamp<std::uint32_t>(end, 1, p.size()) - 1];
}

// Shapes a shown line. A cut inside a word can change the forms of its letters (Arabic final
// forms are wider), so a cut line that comes out too wide loses one more cluster at a time.
VisualLine shapeShown(const PreparedText& text, ShownLine& s, float maxWidthEm) {
    const TextParagraph& p = text.paragraphs[s.paragraph];
    VisualLine line = shapeLine(p, *text.font, s.span.begin, s.shownEnd, s.ellipsis, text.language);
    // Each pass either shortens the text or, once no text is left, drops the ellipsis, so the loop
    // ends. It changes s, and layoutText later reads shownEnd from it to place the ellipsis.
    while (s.cut && line.width > maxWidthEm + kTolerance && (s.shownEnd > s.span.begin || s.ellipsis)) {
        if (s.shownEnd == s.span.begin) {
            s.ellipsis = false;  // not even the ellipsis fits
        } else {
            std::uint32_t e = s.shownEnd - 1;
            while (e > s.span.begin && !p.clusterStart[e])
                --e;
            // After a step back over a whole cluster, spaces may be at the end again: "hello w"
            // becomes "hello", not "hello ".
            while (e > s.span.begin && isWhiteSpace(p.text[e - 1]))
                --e;
            s.shownEnd = e;
        }
        line = shapeLine(p, *text.font, s.span.begin, s.shownEnd, s.ellipsis, text.language);
    }
    return line;
}

float alignOffset(float room, float used, HorizontalAlignment alignment) {
    switch (alignment) {
    case HorizontalAlignment::Left:
        return 0;
    case HorizontalAlignment::Center:
        // Negative when the line is wider than the room, so it sticks out equally on both sides:
        // room 100 and width 120 give -10.
        return (room - used) * 0.5f;
    case HorizontalAlignment::Right:
        return room - used;
    }
    return 0;
}

// Returns the y of the block's top edge, with y pointing up. For room 100 and a block of 40, Top
// gives 100, Middle 70 and Bottom 40.
float blockTop(float room, float used, VerticalAlignment alignment) {
    switch (alignment) {
    case VerticalAlignment::Top:
        return room;
    case VerticalAlignment::Middle:
        return (room + used) * 0.5f;
    case VerticalAlignment::Bottom:
        return used;
    }
    return room;
}

}  // namespace

TextLayout layoutText(const TextSettings& settings, std::string_view utf8) {
    const PreparedText text = prepareText(settings, utf8);
    TextLayout layout;
    const float ppu = settings.pixelsPerUnit;
    // snap divides by this value, so zero, negative and non-finite settings are replaced by 1.
    layout.pixelsPerUnit = std::isfinite(ppu) && ppu > 0 ? ppu : 1;
    layout.fontSize = chooseFontSize(text, settings);
    layout.lineHeight = lineHeight(text, settings, layout.fontSize);
    const float size = layout.fontSize;
    // Same size and width limit as the best-fit test, so the lines are the ones that test
    // accepted.
    auto wrapped = wrapText(text, size, settings.wrap ? settings.width : std::numeric_limits<float>::infinity());
    auto shown = truncate(text, settings, size, layout.lineHeight, std::move(wrapped), layout.truncated);

    std::vector<VisualLine> visual;
    visual.reserve(shown.size());
    for (ShownLine& s : shown) {
        visual.push_back(shapeShown(text, s, size > 0 ? settings.width / size : 0));
        layout.width = std::max(layout.width, visual.back().width * size);
    }
    layout.height = static_cast<float>(shown.size()) * layout.lineHeight;

    // Rounds to whole pixels: at 2 pixels per unit, 3.3 becomes 3.5.
    auto snap = [ppu = layout.pixelsPerUnit](float v) { return std::round(v * ppu) / ppu; };
    const FaceMetrics& metrics = text.font->primary().metrics();
    // Without a finite width, lines are aligned within the widest line of the text.
    const float roomX = std::isfinite(settings.width) ? settings.width : layout.width;
    const float roomY = std::isfinite(settings.height) ? settings.height : layout.height;
    const float top = blockTop(roomY, layout.height, settings.vertical);
    // Spreads the line height left over by the primary face evenly above and below. With line
    // height 24, size 20, ascender 0.8 and descender 0.2 it is 2, and the baseline lies 18 below
    // the line's top. It goes negative when the spacing is tight.
    const float halfLeading = (layout.lineHeight - (metrics.ascender + metrics.descender) * size) * 0.5f;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const TextParagraph& p = text.paragraphs[shown[i].paragraph];
        const LineSpan& span = shown[i].span;
        TextLine line;
        line.width = visual[i].width * size;
        line.left = alignOffset(roomX, line.width, settings.horizontal);
        line.top = top - static_cast<float>(i) * layout.lineHeight;
        line.bottom = line.top - layout.lineHeight;
        line.baseline = snap(line.top - halfLeading - metrics.ascender * size);
        line.rightToLeft = p.rightToLeft();
        // An empty paragraph has no offsets to index, so its own source range stands in.
        line.sourceBegin = span.begin < p.size() ? p.offsets[span.begin] : p.sourceBegin;
        line.sourceEnd = span.end < p.size() ? p.offsets[span.end] : p.sourceEnd;
        line.glyphBegin = static_cast<std::uint32_t>(layout.glyphs.size());
        float pen = line.left;
        for (const LineGlyph& g : visual[i].glyphs) {
            // A cluster index outside the paragraph marks an ellipsis glyph. It has no source
            // character, so it takes the position where the text was cut.
            const bool ellipsis = g.shaped.cluster >= p.size();
            const std::uint32_t source = ellipsis ? shown[i].shownEnd : g.shaped.cluster;
            PlacedGlyph placed;
            placed.face = g.face;
            placed.glyph = g.shaped.glyph;
            placed.x = snap(pen + g.shaped.offsetX * size);
            placed.y = snap(line.baseline + g.shaped.offsetY * size);
            placed.advance = g.shaped.advance * size;
            // colorBefore looks one code point back, so source + 1 gives a normal glyph its own
            // colour.
            placed.color = colorBefore(p, ellipsis ? source : source + 1, settings.color);
            placed.sourceOffset = source < p.size() ? p.offsets[source] : p.sourceEnd;
            placed.rightToLeft = g.rightToLeft;
            layout.glyphs.push_back(placed);
            layout.missingGlyphs += g.shaped.glyph == 0 ? 1 : 0;
            // The pen adds the unrounded advance; only the drawn position is snapped. Advances of
            // 5.4 at 1 pixel per unit are drawn at 0, 5 and 11, and rounding errors do not add up
            // along the line.
            pen += placed.advance;
        }
        line.glyphEnd = static_cast<std::uint32_t>(layout.glyphs.size());
        layout.lines.push_back(line);
    }
    return layout;
}

TextSize measureText(const TextSettings& settings, std::string_view utf8) {
    const PreparedText text = prepareText(settings, utf8);
    TextSettings plain = settings;
    // Makes chooseFontSize return settings.fontSize, clamped to the drawable range, without a
    // search.
    plain.bestFit = false;
    const float size = chooseFontSize(text, plain);
    TextSize result;
    const auto lines = wrapText(text, size, settings.wrap ? settings.width : std::numeric_limits<float>::infinity());
    for (const WrappedLine& line : lines) {
        const TextParagraph& p = text.paragraphs[line.paragraph];
        // Uses the prepared widths, not lines shaped again as in layoutText.
        result.width = std::max(result.width, p.width(line.span.begin, line.span.visibleEnd) * size);
    }
    result.height = static_cast<float>(lines.size()) * lineHeight(text, settings, size);
    return result;
}

}  // namespace morvane
