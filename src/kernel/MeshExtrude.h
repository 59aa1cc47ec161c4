#pragma once
// Whole-mesh extrusion along normals: every live vertex gets a copy at position + offset * normal
// (the stored normals as they are, so their length scales the offset; unit area-weighted normals
// when the mesh has none); the copies carry the original triangles, the originals are turned to
// face the other way, and every boundary edge is stitched to its copy by a quad. A closed input
// becomes a shell, an open patch a closed slab. A negative offset flips everything so the result
// still faces outwards. Attributes are copied to the offset vertices. O(n).

#include "kernel/DMesh3.h"

namespace morvane {

// Refuses a non-finite offset, a mesh with non-manifold edges (the stitch would be ambiguous),
// or an output past kMaxMeshElements.
KernelStatus extrudeMesh(DMesh3& mesh, double offset = 1.0);

}  // namespace morvane
