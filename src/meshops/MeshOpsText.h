#pragma once
// The texts the mesh commands show: a translated text with numbers filled in (short counts are
// SceneInfo::FormatNumber).

#include <initializer_list>
#include <string>
#include <string_view>

namespace morvane {

struct MeshOpsText {
    /// The text of `keyOrText` (translated when it begins with "@") with "{0}", "{1}", ...
    /// replaced by the given values, in any order the translation puts them.
    static std::string fill(std::string_view keyOrText, std::initializer_list<std::string> values);
};

}  // namespace morvane
