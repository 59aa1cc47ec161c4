#pragma once
// The name of one object in an OBJ or STL file: blanks become "_" (readers split names at
// them), then "." and the object's number in the file with at least three digits (Body.001).

#include <string>
#include <string_view>

namespace morvane {

std::string exportBlockName(std::string_view name, int index);

}  // namespace morvane
