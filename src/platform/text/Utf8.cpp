/*
 * Converts UTF-8 bytes to code points with their byte offsets, and single code points back to
 * bytes. The decoding loop advances by the length its helper reports, which is at least 1, so it
 * ends on any input.
 */
#include "platform/text/Utf8.h"

namespace morvane {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes the code point at `offset` and stores its byte length in `length`.
char32_t decodeUtf8At(std::string_view utf8, std::size_t offset, std::size_t& length) {
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data()) + offset;
    const std::size_t left = utf8.size() - offset;
    // The length stays 1 on each failing return, so decoding resumes at the very next byte: E2 82
    // 41 gives U+FFFD, U+FFFD, 'A'.
    length = 1;
    const unsigned char c = s[0];
    if (c < 0x80)
        return c;
    std::size_t need = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // The lead byte sets how many continuation bytes follow, and minimum is the smallest value
    // that needs that length. C0 80 decodes to 0, below 0x80, and is rejected as overlong.
    if ((c & 0xE0) == 0xC0) {
        need = 1, value = c & 0x1F, minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        need = 2, value = c & 0x0F, minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        need = 3, value = c & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;
    }
    // The count in left includes the lead byte, so a full sequence needs more than need bytes;
    // this keeps the loop below inside the text.
    if (left <= need)
        return kReplacement;
    for (std::size_t i = 1; i <= need; ++i) {
        if (!isContinuation(s[i]))
            return kReplacement;
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (s[i] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are as bad as broken bytes.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return kReplacement;
    length = need + 1;
    return value;
}

}  // namespace

DecodedUtf8 decodeUtf8(std::string_view utf8) {
    DecodedUtf8 out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.codepoints.reserve(utf8.size());
    out.offsets.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        out.codepoints.push_back(decodeUtf8At(utf8, i, length));
        out.offsets.push_back(static_cast<std::uint32_t>(i));
        i += length;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace morvane
