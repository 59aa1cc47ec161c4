#pragma once
// The vertices of several found lists (each ascending), once each, ascending: what a brush pass
// touched.

#include "sculpt/FoundVertex.h"
#include "sculpt/VertexMarks.h"

#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

/// Replaces `out` with the union; `marks` is scratch (left clear) covering every vertex named.
void unionOfLists(std::span<const std::span<const FoundVertex>> lists, VertexMarks& marks,
                  std::vector<std::uint32_t>& out);

}  // namespace morvane
