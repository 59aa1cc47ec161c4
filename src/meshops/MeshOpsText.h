#pragma once
// The texts the mesh commands show: a translated text with numbers filled in, and vertex counts
// printed short.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace morvane {

struct MeshOpsText {
    /// The text of `keyOrText` (translated when it begins with "@") with "{0}", "{1}", ...
    /// replaced by the given values, in any order the translation puts them.
    static std::string fill(std::string_view keyOrText, std::initializer_list<std::string> values);
    /// A count with three significant digits and "K", "M" or "B" from a thousand on
    /// (31416 -> "31.4K", 8000000 -> "8M"); below a thousand as it is.
    static std::string count(std::int64_t n);
};

}  // namespace morvane
