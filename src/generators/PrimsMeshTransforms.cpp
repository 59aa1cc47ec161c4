// Prims::rotate_mesh, translate_mesh and scale_mesh: one pass over the positions each.

#include "generators/Prims.h"

#include "platform/gfx/Mesh.h"

#include <vector>

namespace morvane {
namespace {

// Maps a copy of the positions and writes it back, then refreshes the bounds, which depend on
// them. Normals are not turned along.
template <class Map>
Mesh& transformPositions(Mesh& mesh, Map map) {
    std::vector<Vector3> positions(mesh.vertices().begin(), mesh.vertices().end());
    for (Vector3& p : positions) p = map(p);
    mesh.setVertices(positions);
    mesh.recalculateBounds();
    return mesh;
}

}  // namespace

// Turns about the mesh's local origin, so the order relative to a translation matters.
Mesh& Prims::rotate_mesh(Mesh& mesh, const Quaternion& rotation) {
    return transformPositions(mesh, [&](Vector3 p) { return rotation * p; });
}

Mesh& Prims::translate_mesh(Mesh& mesh, Vector3 position) {
    return transformPositions(mesh, [&](Vector3 p) { return p + position; });
}

// The centre stays fixed: with centre 1 and scale 2, coordinate 3 becomes 5.
Mesh& Prims::scale_mesh(Mesh& mesh, Vector3 center, float scale) {
    return transformPositions(mesh, [&](Vector3 p) { return center + (p - center) * scale; });
}

}  // namespace morvane
