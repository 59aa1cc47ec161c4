/*
 * Decides where a line may start and cuts a prepared paragraph into lines. findBreakOpportunities
 * sets a flag per code point by looking at the characters around each gap; breakLines reads such
 * flags from the paragraph, together with its cluster starts and widths, so all of these must
 * describe the same text. Widths are in ems, which lets one prepared paragraph be wrapped for
 * different font sizes. The lines come out in text order without gaps, each one's end being the
 * next one's begin.
 */
#include "platform/text/LineBreaker.h"

#include "platform/text/TextParagraph.h"

#include <algorithm>
#include <string_view>

namespace morvane {

namespace {

// In ems. Without it, float rounding could wrap a line that is exactly as wide as the limit.
constexpr float kTolerance = 1e-4f;

bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) ||    // radicals
           (c >= 0x3000 && c <= 0x30FF) ||    // CJK punctuation, kana
           (c >= 0x3100 && c <= 0x31FF) ||    // bopomofo, kana extensions
           (c >= 0x3400 && c <= 0x4DBF) ||    // extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||    // unified ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||    // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);    // supplementary ideographs
}

bool noBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"!%),.:;?]}¢°’”‰℃、。〉》」』】〕〗〙〛〜ゝゞ・ヽヾーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ！％），．：；？］｝～";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool noBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening = U"$([{£¥‘“〈《「『【〔〖〘〚（［｛￡￥";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool isLetterOrDigit(char32_t c) {
    const hb_unicode_general_category_t category = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    switch (category) {
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool isWhiteSpace(char32_t c) { return c == ' ' || c == 0x3000 || (c >= 0x2000 && c <= 0x200A) || c == 0x205F; }

void findBreakOpportunities(std::span<const char32_t> text, std::span<std::uint8_t> breakBefore) {
    std::fill(breakBefore.begin(), breakBefore.end(), 0);
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char32_t previous = text[i - 1];
        const char32_t current = text[i];
        bool allowed = false;
        // The order of these tests matters. In a run of spaces only the character after the run
        // gets a flag, so "a  b" gives 0, 0, 0, 1. A hyphen needs a letter or digit on both sides:
        // "x-ray" may break before the "r", while "-5" stays whole.
        if (isWhiteSpace(current))
            allowed = false;  // spaces stay at the end of the line they follow
        else if (isWhiteSpace(previous) || previous == 0x200B)
            allowed = true;
        else if ((previous == '-' || previous == 0x2010) && i >= 2 && isLetterOrDigit(text[i - 2]) &&
                 isLetterOrDigit(current))
            allowed = true;
        else if (isIdeographic(previous) || isIdeographic(current))
            allowed = !noBreakBefore(current) && !noBreakAfter(previous);
        breakBefore[i] = allowed ? 1 : 0;
    }
}

std::vector<LineSpan> breakLines(const TextParagraph& p, float maxWidthEm) {
    const std::uint32_t n = p.size();
    std::vector<LineSpan> lines;
    // The end of a line that wraps before `end` leaves out the spaces before it.
    auto visibleEnd = [&](std::uint32_t begin, std::uint32_t end) {
        while (end > begin && isWhiteSpace(p.text[end - 1]))
            --end;
        return end;
    };
    auto fits = [&](std::uint32_t begin, std::uint32_t end) {
        return p.width(begin, visibleEnd(begin, end)) <= maxWidthEm + kTolerance;
    };
    if (n == 0)
        return {LineSpan{}};
    std::uint32_t begin = 0;
    do {
        // Testing the whole rest first means the last line needs no break opportunity. Its
        // visibleEnd is n, so it keeps its trailing spaces, although fits does not count them.
        if (fits(begin, n)) {
            lines.push_back({begin, n, n, false});
            break;
        }
        // Greedy: the last opportunity that fits; widths only grow, so stop at the first miss.
        std::uint32_t best = 0;
        // e starts above begin and so is at least 1, which leaves best == 0 free to mean that no
        // opportunity fitted.
        for (std::uint32_t e = begin + 1; e < n; ++e) {
            if (!p.breakBefore[e])
                continue;
            if (!fits(begin, e))
                break;
            best = e;
        }
        bool brokenWord = false;
        if (best == 0) {
            brokenWord = true;
            std::uint32_t e = begin + 1;
            // Skips to the next cluster start so that a ligature or a letter with its marks is not
            // split. If one cluster is left, e reaches n and the outer loop ends after this line.
            while (e < n && !p.clusterStart[e])
                ++e;
            best = e;  // at least one cluster per line
            for (std::uint32_t next = e + 1; next < n; ++next) {
                if (!p.clusterStart[next])
                    continue;
                if (!fits(begin, next))
                    break;
                best = next;
            }
        }
        lines.push_back({begin, best, visibleEnd(begin, best), brokenWord});
        // best is greater than begin on both paths, so the loop advances even when the width is
        // zero or negative.
        begin = best;
    } while (begin < n);
    return lines;
}

}  // namespace morvane
