#pragma once
// Small test meshes for the kernel tests.

#include "kernel/DMesh3.h"

#include <map>
#include <tuple>

namespace morvane::test {

// Icosphere: an icosahedron split `levels` times (20 * 4^levels triangles), projected onto the
// sphere, wound outwards. Attributes asked for: unit normals, colours (0.5 + 0.5 * unit position),
// uvs (longitude, latitude in 0..1).
DMesh3 makeIcosphere(int levels, double radius = 1.0, const Vector3d& centre = {},
                     MeshAttributes attributes = MeshAttributes::all());

// Flat n x n grid of quads in the XZ plane over [0, size]^2 at y = 0, wound towards +Y
// (2 n^2 triangles, (n + 1)^2 vertices), normals +Y.
DMesh3 makeGridPatch(int n, double size = 1.0);

// Exact positions, for finding a vertex of one mesh among those of another.
using PositionKey = std::tuple<double, double, double>;
inline PositionKey positionKey(const Vector3d& p) { return {p.x, p.y, p.z}; }
// Vertex ids 0..vertexCount()-1 of `mesh` by exact position.
std::map<PositionKey, int> vertexIdsByPosition(const DMesh3& mesh);

}  // namespace morvane::test
