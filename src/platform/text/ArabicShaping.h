#pragma once
// Arabic letter shaping for display: each Arabic letter becomes its isolated, initial, medial
// or final presentation form, and lam with alef their ligature. The text stays in logical
// order: layoutText orders right-to-left text itself, so reversing here would turn it back.
// layoutText shapes plain Arabic just as well; this is for texts that must already carry the
// joined forms.

#include <string>
#include <string_view>

namespace morvane {

std::string shapeArabic(std::string_view utf8);

}  // namespace morvane
