#pragma once
// Whole-mesh clean-ups on a render mesh: snapping every vertex to a grid, welding coincident
// vertices through a bucket grid, and a simplifier that removes the vertices lying inside flat
// regions or along straight creases by collapsing them onto a neighbour. Main thread, O(n)
// for snap and weld; the simplifier is about O(n · valence²).

#include "kernel/KernelResult.h"
#include "platform/base/Vector3.h"

#include <optional>
#include <span>
#include <vector>

namespace morvane {

class Mesh;
class MeshCollider;

class MeshTools {
public:
    /// Moves every coordinate to its nearest multiple of `gridDelta` (halves to the even
    /// multiple); nothing when `gridDelta` is below 1e-5.
    static void SnapToGrid(Mesh& mesh, float gridDelta);

    /// Merges each vertex into the first kept vertex of its bucket (cubes of `bucketStep`) whose
    /// squared distance to it is below `threshold`; only its own bucket is searched. Corners are
    /// remapped (degenerate triangles stay); the kept vertices keep their colours and uvs and
    /// the normals are recomputed. Refused (mesh untouched) unless `bucketStep` is positive.
    static KernelStatus Weld(Mesh& mesh, float threshold, float bucketStep);

    /// Collapses every vertex that does not shape the surface (inside a flat region, or along
    /// one straight crease in its direction) onto a neighbour while no face around it flips;
    /// corners stay. Positions and triangles are rewritten and normals recomputed. A collapse
    /// whose removed face has no neighbour across its edge at the moving vertex (a zero-area
    /// sliver on a border) is refused with its reason and leaves the mesh as it was.
    static KernelStatus Simplify(Mesh& mesh);
    static KernelStatus Simplify(MeshCollider& collider);

    /// True when some entry equals `v` on all three axes within the engine's approximate
    /// comparison.
    static bool isVertexExist(std::span<const Vector3> list, Vector3 v);

    struct Edge;
    struct Face;
    struct Vertice {
        /// Empty once the vertex is removed.
        std::vector<Edge*> edges;
        Vector3 position;
        int finalIndex = -1;
        /// None inside a flat region; the crease direction on one straight crease; zero at a corner.
        std::optional<Vector3> linearPosition;

        void AssignLinearPosition();
        bool IsStatic() const;
        bool CanFollow(const Edge& edge) const;
    };
    struct Edge {
        Vertice* vertices[2] = {nullptr, nullptr};
        std::vector<Face*> faces;

        Vector3 vector() const { return vertices[1]->position - vertices[0]->position; }
        Vertice* other(const Vertice* v) const { return vertices[0] == v ? vertices[1] : vertices[0]; }
        bool touches(const Vertice* v) const { return vertices[0] == v || vertices[1] == v; }
        bool HasEqualPlanes() const;
        bool IsParallel(Vector3 direction) const;
        /// Removes `face` for a collapse of `from` onto the edge's other end: the face's edge at
        /// `from` goes, the face across it takes the face's edge at the other end instead.
        /// Throws with the reason when there is no face across.
        void Collapse(Face& face, const Vertice& from);
    };
    struct Face {
        /// a–b, a–c, b–c of the source triangle (a, b, c).
        Edge* edges[3] = {nullptr, nullptr, nullptr};
        bool removed = false;

        /// The corner of the face that `edge` does not touch.
        Vertice* opposite(const Edge& edge) const;
        bool MoveWouldFlip(const Vertice& vertex, Vector3 to) const;
    };
};

}  // namespace morvane
