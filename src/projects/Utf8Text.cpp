/*
 * Turns names and code points into well-formed UTF-8, replacing what cannot be encoded.
 */
#include "projects/Utf8Text.h"

#include "platform/text/Utf8.h"

#include <algorithm>

namespace morvane {

void Utf8Text::appendSanitized(std::string& out, std::string_view bytes) {
    // Plain ASCII, nearly every name, needs no decoding.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        out.append(bytes);
        return;
    }
    for (const char32_t c : decodeUtf8(bytes).codepoints) appendUtf8(out, c);
}

void Utf8Text::appendCodePoint(std::string& out, std::uint32_t c) {
    // UTF-8 has no form for surrogates: 0xD800 becomes U+FFFD, as does 0x110000, the first value
    // past the range.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    appendUtf8(out, char32_t(c));
}

}  // namespace morvane
