#pragma once
// Per-vertex normals: area-weighted mean of the face normals of the triangles using each vertex,
// normalised (zero for an unused vertex). Switches normals on. O(n), parallel over vertices.

#include "kernel/DMesh3.h"

namespace morvane {

void computeVertexNormals(DMesh3& mesh);

}  // namespace morvane
