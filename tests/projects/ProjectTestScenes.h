#pragma once
// Project records the tests write and read.

#include "projects/ProjectRecord.h"

#include <cstddef>

namespace morvane::test {

/// A sculpted triangle and a spot light, every field away from its default where it can be.
ProjectRecord goldenScene();
/// A grid mesh of about `vertices` vertices with colours, gloss and metalness.
ProjectObject gridObject(std::size_t vertices, int id);

}  // namespace morvane::test
