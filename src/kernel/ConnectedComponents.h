#pragma once
// Connected components: triangles joined through shared edges (any edge, manifold or not). Each
// component tells whether it is closed (every edge of it manifold) or open. O(n) after MeshTopology.

#include <cstdint>
#include <vector>

#include "kernel/DMesh3.h"

namespace morvane {

struct MeshComponent {
  std::vector<std::int32_t> triangles;  // ascending
  bool closed = false;
};

// Components ordered by their smallest triangle id.
std::vector<MeshComponent> findConnectedComponents(const DMesh3& mesh);
// One compact mesh per component (same order), keeping the attributes of the source.
std::vector<DMesh3> separateComponents(const DMesh3& mesh);

}  // namespace morvane
