#include "core/StringExtensions.h"

#include "platform/text/Utf8.h"

namespace morvane {

char32_t StringExtensions::toUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c == 0xB5) return 0x39C;  // micro sign: Greek capital mu
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return U'I';  // dotless i
    // Latin Extended-A: capitals on even code points, small letters on odd ones, except in the
    // runs 0x139-0x148 and 0x179-0x17E where the pairs start on odd code points.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~char32_t(1);
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;  // Greek alpha to omega
    if (c == 0x3C2) return 0x3A3;                                 // final sigma
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;                // Cyrillic a to ya
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;                // Cyrillic ie grave to dzhe
    if (c >= 0x460 && c <= 0x4FF && (c < 0x482 || c > 0x489)) {
        // Cyrillic extensions: pairs on even code points, from 0x4C1 to 0x4CE on odd ones.
        if (c == 0x4CF) return 0x4C0;  // palochka
        if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c : c - 1;
        return c & ~char32_t(1);
    }
    return c;
}

std::string StringExtensions::FirstCharToUpper(std::string_view input) {
    if (input.empty()) return {};
    const DecodedUtf8 decoded = decodeUtf8(input);
    const char32_t first = decoded.codepoints.front();
    const char32_t upper = toUpper(first);
    if (upper == first) return std::string(input);
    const std::size_t rest = decoded.offsets.size() > 1 ? decoded.offsets[1] : input.size();
    std::string out;
    appendUtf8(out, upper);
    out.append(input.substr(rest));
    return out;
}

}  // namespace morvane
