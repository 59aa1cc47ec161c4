#pragma once
// UTF-8 helpers of the project text: names may hold anything a user typed, and a file must stay
// valid UTF-8 JSON whatever bytes a name held.

#include <cstdint>
#include <string>
#include <string_view>

namespace morvane {

struct Utf8Text {
    /// Appends `bytes`, every byte that does not start a well-formed sequence (overlong forms,
    /// surrogates and code points past U+10FFFF included) replaced by U+FFFD.
    static void appendSanitized(std::string& out, std::string_view bytes);
    /// Appends one code point; surrogates and values past U+10FFFF give U+FFFD.
    static void appendCodePoint(std::string& out, std::uint32_t codePoint);
};

}  // namespace morvane
