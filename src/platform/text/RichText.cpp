/*
 * Splits marked-up text into visible code points with a colour and a source offset for each.
 * parseRichText walks the decoded text and asks parseTag at each '<'; a recognised tag changes the
 * colour stack and is skipped, and anything else is copied. The three output vectors grow
 * together, so one index serves them all.
 */
#include "platform/text/RichText.h"

#include "platform/text/Utf8.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

namespace {

struct Tag {
    std::size_t length = 0;  // code points taken by the tag
    std::optional<Color> open;  // set for an opening colour tag, empty for a closing one
};

char32_t lower(char32_t c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

// word must be in lower case, since only the text's side is folded. at must not exceed
// text.size(), or the unsigned subtraction wraps.
bool matchesAt(const std::vector<char32_t>& text, std::size_t at, std::u32string_view word) {
    if (text.size() - at < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (lower(text[at + i]) != word[i])
            return false;
    }
    return true;
}

// Reads "#RRGGBB" or "#RRGGBBAA" (also short "#RGB", "#RGBA"), optionally in double quotes,
// from text[begin, end).
std::optional<Color> parseHexColor(const std::vector<char32_t>& text, std::size_t begin, std::size_t end) {
    if (end - begin >= 2 && text[begin] == '"' && text[end - 1] == '"')
        ++begin, --end;
    if (end <= begin || text[begin] != '#')
        return std::nullopt;
    std::string value;
    for (std::size_t i = begin; i < end; ++i) {
        // The cast below would cut a wider code point down to some other byte: U+0141 would pass
        // as 'A' (0x41).
        if (text[i] > 0x7F)
            return std::nullopt;
        value += static_cast<char>(text[i]);
    }
    return Color::FromHex(value);
}

std::optional<Tag> parseTag(const std::vector<char32_t>& text, std::size_t at) {
    constexpr std::size_t kLongestTag = 32;
    std::size_t close = at + 1;
    // Stopping at another '<' or after kLongestTag code points keeps the search short when a text
    // has many '<' that open no tag.
    while (close < text.size() && close - at < kLongestTag && text[close] != '>' && text[close] != '<')
        ++close;
    if (close >= text.size() || text[close] != '>')
        return std::nullopt;
    const std::size_t length = close - at + 1;
    if (length == 8 && matchesAt(text, at, U"</color>"))
        return Tag{length, std::nullopt};
    if (matchesAt(text, at, U"<color=")) {
        // "<color=" is 7 code points and has no '>' in it, so close is at least at + 7 and the
        // range cannot be negative. A value that does not parse leaves the tag visible as text.
        if (auto color = parseHexColor(text, at + 7, close))
            return Tag{length, color};
    }
    return std::nullopt;
}

}  // namespace

StyledText parseRichText(std::string_view utf8, Color baseColor, bool richText) {
    DecodedUtf8 decoded = decodeUtf8(utf8);
    StyledText out;
    if (!richText) {
        // Needs the code point count, so it has to come before the vector is moved from.
        out.colors.assign(decoded.codepoints.size(), baseColor);
        out.codepoints = std::move(decoded.codepoints);
        out.offsets = std::move(decoded.offsets);
        return out;
    }
    out.codepoints.reserve(decoded.codepoints.size());
    out.colors.reserve(decoded.codepoints.size());
    out.offsets.reserve(decoded.codepoints.size());
    std::vector<Color> stack;
    const auto& text = decoded.codepoints;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (auto tag = parseTag(text, i)) {
                if (tag->open)
                    stack.push_back(*tag->open);
                else if (!stack.empty())
                    stack.pop_back();
                // Also reached for a closing tag with an empty stack, which is how a stray one
                // disappears.
                i += tag->length;
                continue;
            }
        }
        out.codepoints.push_back(text[i]);
        out.colors.push_back(stack.empty() ? baseColor : stack.back());
        // Offsets count the bytes of removed tags: in "<color=#f00>A</color>B", A gets 12 and B
        // gets 21.
        out.offsets.push_back(decoded.offsets[i]);
        ++i;
    }
    return out;
}

}  // namespace morvane
