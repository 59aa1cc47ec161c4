#pragma once
// The checks both brush workers run on their input before they touch anything: every array the
// tool, the stroke samples and the options will read must be there and fit the vertex count.

#include "sculpt/SculptingParams.h"

#include <string>

namespace morvane {

/// Empty when the input fits together; otherwise what does not. `sameCopyCount`: every sample
/// must carry the same number of copies (the threaded search merges them copy by copy).
std::string checkPassInput(const Sculpting_findverts::Params& p, bool sameCopyCount);

}  // namespace morvane
