#pragma once
// UTF-8 decoding that never fails: malformed bytes become U+FFFD, one per bad byte.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

struct DecodedUtf8 {
    std::vector<char32_t> codepoints;
    std::vector<std::uint32_t> offsets;  // byte offset in the source of each code point
};

DecodedUtf8 decodeUtf8(std::string_view utf8);

void appendUtf8(std::string& out, char32_t codepoint);

}  // namespace morvane
