#pragma once
// Subdivide-by-four: every triangle (a, b, c) becomes (a, d, f), (b, e, d), (c, f, e), (d, e, f)
// with d, e, f the midpoints of a-b, b-c, c-a; one midpoint per edge, shared by the triangles on
// it. Old vertices keep their ids; midpoints follow in order of their edge's first appearance in
// triangle order. Midpoint attributes: colours and uvs averaged, normals the normalised sum (zero
// when the sum is below 1e-5). The mesh is compacted. O(n), parallel.

#include "kernel/DMesh3.h"

namespace morvane {

// Refuses an output past kMaxMeshElements.
KernelStatus subdivideByFour(DMesh3& mesh);

}  // namespace morvane
