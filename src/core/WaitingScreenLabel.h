#pragma once
// The waiting screen's label for an operation name (a text or an "@key"): the translated name
// with its first letter upper-cased and "..." behind it; names shorter than two characters give
// an empty label.

#include <string>
#include <string_view>

namespace morvane {

std::string waitingScreenLabel(std::string_view opname);

}  // namespace morvane
