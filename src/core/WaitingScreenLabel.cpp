#include "core/WaitingScreenLabel.h"

#include "core/Translator.h"
#include "platform/text/Utf8.h"

namespace morvane {

namespace {

// Upper case of one letter of the alphabets the interface's languages use. Scripts without
// case (Arabic, CJK, Devanagari, Hangul) come back unchanged.
char32_t upperCase(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;  // Latin-1: à..þ except ÷
    if (c == 0xFF) return 0x178;                                   // ÿ
    if (c == 0x131) return U'I';                                   // dotless ı
    // Latin Extended-A pairs: even upper, odd lower up to U+0137, odd upper from U+0139 to
    // U+0148, even upper again from U+014A to U+0177, odd upper from U+0179 to U+017E.
    if (c >= 0x100 && c <= 0x137 && (c & 1)) return c - 1;
    if (c >= 0x139 && c <= 0x148 && !(c & 1)) return c - 1;
    if (c >= 0x14A && c <= 0x177 && (c & 1)) return c - 1;
    if (c >= 0x179 && c <= 0x17E && !(c & 1)) return c - 1;
    if (c == 0x3C2) return 0x3A3;                                  // final sigma
    if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;                 // Greek α..ω
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;                 // Cyrillic а..я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;                 // ѐ..џ (є, і, ї, ...)
    if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF)) && (c & 1)) return c - 1;  // ґ and others
    return c;
}

}  // namespace

std::string upperFirstLetter(std::string_view utf8) {
    const DecodedUtf8 decoded = decodeUtf8(utf8);
    if (decoded.codepoints.empty()) return {};
    std::string out;
    appendUtf8(out, upperCase(decoded.codepoints.front()));
    const std::size_t rest = decoded.codepoints.size() > 1 ? decoded.offsets[1] : utf8.size();
    out.append(utf8.substr(rest));
    return out;
}

std::string waitingScreenLabel(std::string_view opname) {
    const std::string name = opname.empty() ? std::string() : Translator::getValueIfRefrence(opname);
    if (decodeUtf8(name).codepoints.size() < 2) return {};
    return upperFirstLetter(name) + "...";
}

}  // namespace morvane
