#pragma once
// Prims: the static toolbox that builds the meshes of new objects. Each shape's builder is a
// nested class with a header of its own (PrimsPlane.h, PrimsCube.h, PrimsIcoSphere.h,
// PrimsTorus.h, PrimsBaseMesh.h); the vertex welder and the in-place mesh transforms are here.
//
// Builders keep no state and register nothing: a node they return is a new scene root that the
// caller hands to object creation or destroys. Every triangle (a, b, c) is wound so that
// (b - a) x (c - a) points out of the solid, or for a flat grid towards its normal side.

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"

namespace morvane {

class Mesh;

class Prims {
public:
    class Plane;
    class Cube;
    class IcoSphere;
    class Torus;
    class baseMesh;

    Prims() = delete;

    // Merges vertices closer than sqrt(threshold) (the threshold is compared with the squared
    // distance) that fall into the same cube of edge bucketStep, counted from the mesh's minimum
    // corner. Vertices are visited in order; each one takes the first earlier kept vertex of its
    // bucket that passes the test, else it is kept. Triangles are remapped and those that collapse
    // (two corners on one vertex) are dropped. The mesh is rebuilt from the kept positions and the
    // remaining triangles, with recomputed normals; colours and uvs are lost, kept vertices that
    // only collapsed triangles used stay. Buckets are hashed, so memory follows the vertex count,
    // never the extent. Expected O(n) plus the pairs tested inside a bucket.
    // False (mesh untouched, error logged) for a bucketStep that is not a positive finite number,
    // a NaN threshold or a mesh of lines.
    static bool AutoWeld(Mesh& mesh, float threshold, float bucketStep);

    // In-place transforms of the positions (normals stay as they are); bounds are recomputed.
    // p becomes rotation * p.
    static Mesh& rotate_mesh(Mesh& mesh, const Quaternion& rotation);
    // p becomes p + position.
    static Mesh& translate_mesh(Mesh& mesh, Vector3 position);
    // p becomes center + (p - center) * scale.
    static Mesh& scale_mesh(Mesh& mesh, Vector3 center, float scale);
};

}  // namespace morvane
