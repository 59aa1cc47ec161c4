#pragma once
// The primitive picker's list: the built-in shapes at the indices object creation knows (0 to 5),
// the custom-mesh slot (6), the generated cone and cylinder, and the stored models, which are
// made once here with the procedural generators.

#include "core/GeneratorsServices.h"

#include <vector>

namespace morvane {

std::vector<GeneratorsServices::prim> pickerEntries();

}  // namespace morvane
