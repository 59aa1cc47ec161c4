/*
 * Runs FriBidi's passes over the decoded code points and swaps Arabic letters in place for their
 * joined forms before encoding back to UTF-8. Each pass reads what earlier ones filled in (types,
 * brackets, levels, joining), so their order is fixed.
 */
#include "platform/text/ArabicShaping.h"

#include "platform/text/Utf8.h"

#include <fribidi.h>

#include <vector>

namespace morvane {

std::string shapeArabic(std::string_view utf8) {
    DecodedUtf8 decoded = decodeUtf8(utf8);
    auto& text = decoded.codepoints;
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    if (n == 0)
        return {};
    // FriBidiChar is also a 32-bit unsigned integer, so FriBidi works directly on `text`, which
    // holds the shaped result after the last call.
    auto* str = reinterpret_cast<FriBidiChar*>(text.data());
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n, 1);
    std::vector<FriBidiArabicProp> joining(n);
    fribidi_get_bidi_types(str, n, types.data());
    fribidi_get_bracket_types(str, n, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    // Zero means FriBidi failed; the caller then gets the text unshaped.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data()) == 0)
        return std::string(utf8);
    fribidi_get_joining_types(str, n, joining.data());
    fribidi_join_arabic(types.data(), n, levels.data(), joining.data());
    fribidi_shape_arabic(FRIBIDI_FLAG_SHAPE_ARAB_PRES | FRIBIDI_FLAG_SHAPE_ARAB_LIGA, levels.data(), n, joining.data(),
                         str);
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : text) {
        if (c != FRIBIDI_CHAR_FILL)  // the place left by the second letter of a ligature
            appendUtf8(out, c);
    }
    return out;
}

}  // namespace morvane
