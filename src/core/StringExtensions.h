#pragma once
// Text helpers for labels.

#include <string>
#include <string_view>

namespace morvane {

struct StringExtensions {
    /// The UTF-8 text with its first character in upper case and the rest unchanged; "" for an
    /// empty text. Case pairs are known for Latin (Basic, Latin-1, Extended-A), Greek and
    /// Cyrillic letters; any other first character stays as it is.
    static std::string FirstCharToUpper(std::string_view input);
    /// The upper-case partner of one code point, or the code point itself.
    static char32_t toUpper(char32_t c);
};

}  // namespace morvane
