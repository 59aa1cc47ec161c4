#pragma once
// Shared pieces of the sculpting tests: generated meshes with their normals and neighbour
// tables, the plain scans the fast paths must match (the reference brush), and byte comparison.

#include "core/Objects.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "sculpt/BrushPassResult.h"
#include "sculpt/Raycasting.h"
#include "sculpt/SculptIndex.h"
#include "sculpt/SculptingParams.h"

#include <memory>

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace morvane::sculpt_test {

using Neighbours = ObjectsManager::Objects::VerticesNeighbors;

struct TestMesh {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> triangles;
    std::vector<Color> colors;
    Neighbours nears;
};

/// Area-weighted normals as the mesh computes them.
std::vector<Vector3> fullNormals(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles);
/// Up to six incident triangles per vertex, in triangle order, as the object record builds it.
Neighbours neighbourTable(std::size_t vertexCount, std::span<const std::uint32_t> triangles);
/// A latitude-longitude sphere: `rings` rings of `segments` vertices between two pole vertices,
/// wound outwards, white, with normals and neighbour table.
TestMesh uvSphere(int rings, int segments, float radius);
/// A count x count grid in the XZ plane, x and z = (i - count / 2) / 100 for spacing 0.01,
/// facing +Y, white, normals (0, 1, 0).
TestMesh flatGrid(int count);

/// One stroke sample: copy c at positions[c], all facing `forward` with stroke direction `dir`
/// (mirror copies get both reflected by `mirrorAxis` when it is 0, 1 or 2).
Sculpter::stroke sampleAt(std::vector<Vector3> positions, float radius, Vector3 forward = {0, -1, 0},
                          Vector3 dir = {1, 0, 0}, int mirrorAxis = -1, float pressure = 1.0f);

/// A mesh with everything a brush pass reads: the stroke-start snapshots, the samples, the
/// copies' inverse rotations and anchors, and the index. params() is `settings` with views of
/// these arrays.
struct BrushScene {
    explicit BrushScene(TestMesh m);
    BrushScene(const BrushScene& other);

    /// Stroke-start snapshots of positions and normals.
    void snapshot();
    /// Sets the samples and, from the first, the copies' inverse rotations and anchors.
    void setSamples(std::vector<Sculpter::stroke> samples);
    Sculpting_findverts::Params params();
    /// Normals of the whole mesh, as the mesh recalculates them (after a reference pass; a fast
    /// pass renews them itself).
    void renewFullNormals();

    TestMesh mesh;
    std::vector<Vector3> oldverts, oldnormals;
    std::vector<Sculpter::stroke> strokes;
    std::vector<Quaternion> reversed;
    std::vector<Vector3> anchors;
    std::vector<float> gloss, metal;
    std::vector<bool> locked;
    std::unique_ptr<SculptIndex> index;
    Sculpting_findverts::Params settings;
};

template <class T>
bool sameBytes(std::span<const T> a, std::span<const T> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}
template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return sameBytes(std::span<const T>(a), std::span<const T>(b));
}

// The plain scans, written as the behaviour is described: every triangle or vertex tested in
// order, cut into the worker ranges of the thread count.

/// The ray cast over every triangle: worker ranges as the processor count gives, nearest hit per
/// worker (later ones win ties), merged in worker order.
bool referenceCast(const Raycasting::Target& target, Vector3 origin, Vector3 dir, std::span<const Vector3> verts,
                   std::span<const Vector3> norms, std::span<const std::uint32_t> tris, std::span<const Color> colors,
                   Raycasting::RayHit& hit, int processors);
/// The threaded pass with `threads` worker ranges: every range scanned per sample and copy, the
/// lists and normal sums merged in range order, then the kernels in list order. `lists` gets the
/// merged lists, per searched sample and copy.
BrushPassResult referenceThreadedPass(const Sculpting_findverts::Params& p, int threads,
                                      std::vector<std::vector<std::vector<FoundVertex>>>* lists = nullptr);
/// The single job's pass: each sample searched over every vertex, then its kernels.
BrushPassResult referenceSinglePass(const Sculpting_findverts::Params& p, std::vector<std::vector<FoundVertex>>& found,
                                    std::vector<Vector3>& av_nrml, int endingIndex);

}  // namespace morvane::sculpt_test
