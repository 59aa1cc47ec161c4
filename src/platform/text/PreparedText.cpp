/*
 * Shapes a source text once, then answers questions that depend on the font size from the result.
 * prepareText has to run first; wrapText, lineHeight and chooseFontSize read what it returns and
 * scale em widths by the size, so trying another size costs a new wrap but no new shaping. With
 * best fit on, chooseFontSize repeats that wrap through fitsAt. The prepared text holds a plain
 * pointer to the font, which must outlive it.
 */
#include "platform/text/PreparedText.h"

#include "platform/text/Font.h"
#include "platform/text/RichText.h"
#include "platform/text/TextShaper.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace morvane {

namespace {

constexpr float kTolerance = 1e-3f;
constexpr float kLargestSize = 4096;

bool isParagraphBreak(char32_t c) { return c == '\n' || c == 0x2028 || c == 0x2029; }

FriBidiParType requestedDirection(TextDirection direction) {
    switch (direction) {
    case TextDirection::LeftToRight:
        return FRIBIDI_PAR_LTR;
    case TextDirection::RightToLeft:
        return FRIBIDI_PAR_RTL;
    case TextDirection::Auto:
        break;
    }
    // FRIBIDI_PAR_ON lets FriBidi take the direction from the text itself.
    return FRIBIDI_PAR_ON;
}

float wrapWidth(const TextSettings& settings) {
    return settings.wrap ? settings.width : std::numeric_limits<float>::infinity();
}

// A size fits when the lines are not too high together, no word had to be split and no line is too
// wide. The width test is needed with wrap off, where wrapWidth sets no limit.
bool fitsAt(const PreparedText& text, const TextSettings& settings, float size) {
    const auto lines = wrapText(text, size, wrapWidth(settings));
    if (static_cast<float>(lines.size()) * lineHeight(text, settings, size) > settings.height + kTolerance)
        return false;
    for (const WrappedLine& line : lines) {
        const TextParagraph& p = text.paragraphs[line.paragraph];
        if (line.span.brokenWord || p.width(line.span.begin, line.span.visibleEnd) * size > settings.width + kTolerance)
            return false;
    }
    return true;
}

}  // namespace

PreparedText prepareText(const TextSettings& settings, std::string_view utf8) {
    assert(settings.font);
    PreparedText out;
    out.font = settings.font;
    out.language = shapingLanguage(settings.language);
    const StyledText styled = parseRichText(utf8, settings.color, settings.richText);
    const auto direction = requestedDirection(settings.direction);
    const std::span<const char32_t> text = styled.codepoints;
    std::size_t begin = 0;
    std::uint32_t sourceBegin = 0;
    // The extra pass at i == text.size() closes the last paragraph. Because of it, empty text
    // gives one empty paragraph and "a\n" gives two.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isParagraphBreak(text[i]))
            continue;
        const auto sourceEnd = i < text.size() ? styled.offsets[i] : static_cast<std::uint32_t>(utf8.size());
        const ParagraphSource source{text.subspan(begin, i - begin),
                                     std::span<const Color>(styled.colors).subspan(begin, i - begin),
                                     std::span<const std::uint32_t>(styled.offsets).subspan(begin, i - begin),
                                     sourceBegin, sourceEnd};
        out.paragraphs.push_back(prepareParagraph(source, *settings.font, direction, out.language));
        begin = i + 1;
        // Steps over the separator in source bytes: a line feed takes one byte in UTF-8, U+2028
        // and U+2029 take three. For "ab\ncd" the first paragraph covers bytes 0 to 2 and the
        // second begins at 3.
        sourceBegin = sourceEnd + (i < text.size() && text[i] != '\n' ? 3 : 1);
    }
    return out;
}

std::vector<WrappedLine> wrapText(const PreparedText& text, float fontSize, float maxWidth) {
    std::vector<WrappedLine> lines;
    // A size of 0 would divide by zero; with an infinite width each paragraph stays on one line
    // instead.
    const float maxWidthEm = fontSize > 0 ? maxWidth / fontSize : std::numeric_limits<float>::infinity();
    for (std::uint32_t i = 0; i < text.paragraphs.size(); ++i) {
        for (const LineSpan& span : breakLines(text.paragraphs[i], maxWidthEm))
            lines.push_back({i, span});
    }
    return lines;
}

float lineHeight(const PreparedText& text, const TextSettings& settings, float fontSize) {
    constexpr float kLargestSpacing = 100;
    // NaN is handled first because std::clamp would pass it through.
    const float spacing = std::isnan(settings.lineSpacing) ? 1 : std::clamp(settings.lineSpacing, 0.0f, kLargestSpacing);
    return text.font->lineHeightEm() * fontSize * spacing;
}

float chooseFontSize(const PreparedText& text, const TextSettings& settings) {
    // Sizes from data files may be anything: NaN counts as 0, and all are clamped to drawable ones.
    auto drawable = [](float size) { return std::isnan(size) ? 0.0f : std::clamp(size, 0.0f, kLargestSize); };
    if (!settings.bestFit)
        return drawable(settings.fontSize);
    const float high = drawable(std::max(settings.minSize, settings.maxSize));
    const float low = drawable(std::min(settings.minSize, settings.maxSize));
    // Sizes high, high - 1, ... down to low; fitting only gets easier as the size drops.
    const int steps = static_cast<int>(std::ceil(high - low - kTolerance));
    auto sizeAt = [&](int step) { return std::max(low, high - static_cast<float>(step)); };
    if (fitsAt(text, settings, sizeAt(0)))
        return sizeAt(0);
    int fails = 0;  // the largest step known not to fit
    int fitsStep = steps + 1;  // the smallest step known to fit (steps + 1: none yet)
    // Binary search; middle stays between 1 and steps, so the "none yet" value is not tried as a
    // size. For sizes 20 to 10 where 15 is the largest that fits, it tries step 5 (fits), then 2,
    // 3 and 4 (all fail), and returns 15.
    while (fitsStep - fails > 1) {
        const int middle = (fails + fitsStep) / 2;
        if (!fitsAt(text, settings, sizeAt(middle)))
            fails = middle;
        else
            fitsStep = middle;
    }
    // When no size fits, the smallest is used and the text still overflows.
    return fitsStep > steps ? low : sizeAt(fitsStep);
}

}  // namespace morvane
