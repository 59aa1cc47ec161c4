/*
 * Rewrites a mesh's vertices by snapping them to a grid or welding near ones, and searches vertex
 * lists for a position. Snapping keeps the vertex count, so the triangles stay valid as they are.
 * Welding builds a list of kept vertices and a map from old to new indices, then refills the mesh
 * from both.
 */
#include "meshops/MeshTools.h"

#include "platform/base/Bounds.h"
#include "platform/base/Mathf.h"
#include "platform/gfx/Mesh.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>

namespace morvane {

void MeshTools::SnapToGrid(Mesh& mesh, float gridDelta) {
    if (gridDelta < 1e-5f) return;
    const float inverse = 1.0f / gridDelta;
    std::vector<Vector3> snapped(mesh.vertices().begin(), mesh.vertices().end());
    // With a grid of 0.25 the inverse is 4: 0.3 becomes 1.2, rounds to 1 and gives 0.25, while
    // 0.375 becomes 1.5, a half, and rounds to the even 2, giving 0.5.
    for (Vector3& v : snapped)
        for (int axis = 0; axis < 3; ++axis) v[axis] = std::nearbyint(v[axis] * inverse) / inverse;
    mesh.setVertices(snapped);
    mesh.recalculateBounds();
}

KernelStatus MeshTools::Weld(Mesh& mesh, float threshold, float bucketStep) {
    // Written as a negated comparison so that a step that is not a number is refused too.
    if (!(bucketStep > 0.0f) || !std::isfinite(bucketStep))
        return kernelError(KernelErrorCode::InvalidArgument, "weld bucket step must be positive");
    const std::span<const Vector3> positions = mesh.vertices();
    if (positions.empty()) return {};
    Vector3 lo = Vector3::one * std::numeric_limits<float>::max();
    for (const Vector3& p : positions)
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) lo = Vector3::Min(lo, p);
    // Moves the bucket borders off the lowest vertex: with a lowest x of 0 and a step of 1, x
    // values 0 and 0.8 fall in bucket 0, while 0.9 gives 1.011 and falls in bucket 1.
    lo -= Vector3(0.111111f, 0.111111f, 0.111111f);

    // Only the buckets that hold a vertex exist, so a fine step over a large box costs nothing.
    using Key = std::tuple<std::int64_t, std::int64_t, std::int64_t>;
    // The lists hold indices into kept, not source vertices.
    std::map<Key, std::vector<std::uint32_t>> buckets;
    std::vector<std::uint32_t> newIndex(positions.size());
    std::vector<std::uint32_t> kept;
    for (std::uint32_t i = 0; i < positions.size(); ++i) {
        const Vector3 cell = (positions[i] - lo) / bucketStep;
        // Beyond what a bucket number holds (or not a number at all): no bucket, never merged.
        const auto numbered = [](float c) { return std::abs(c) < 9.0e18f; };
        if (!numbered(cell.x) || !numbered(cell.y) || !numbered(cell.z)) {
            newIndex[i] = static_cast<std::uint32_t>(kept.size());
            kept.push_back(i);
            continue;
        }
        const Key key{static_cast<std::int64_t>(std::floor(cell.x)), static_cast<std::int64_t>(std::floor(cell.y)),
                      static_cast<std::int64_t>(std::floor(cell.z))};
        std::vector<std::uint32_t>& bucket = buckets[key];
        bool merged = false;
        // The first match wins, not the nearest. Distances are squared, so a threshold of 0.01
        // merges vertices less than 0.1 apart, and 0 merges none, not even equal ones.
        for (const std::uint32_t k : bucket) {
            if ((positions[kept[k]] - positions[i]).sqrMagnitude() < threshold) {
                newIndex[i] = k;
                merged = true;
                break;
            }
        }
        if (merged) continue;
        newIndex[i] = static_cast<std::uint32_t>(kept.size());
        bucket.push_back(newIndex[i]);
        kept.push_back(i);
    }

    auto gather = [&kept](auto source) {
        std::vector<typename decltype(source)::value_type> out;
        if (source.size() < kept.size() || source.empty()) return out;
        out.reserve(kept.size());
        for (const std::uint32_t k : kept) out.push_back(source[k]);
        return out;
    };
    // Everything still needed is copied out before the mesh is cleared, because positions is a
    // view into it. A colour or uv array whose length differs from the vertices is left out.
    const auto keptPositions = gather(positions);
    const auto keptColors = mesh.colors().size() == positions.size() ? gather(mesh.colors()) : std::vector<Color>();
    const auto keptUv = mesh.uv().size() == positions.size() ? gather(mesh.uv()) : std::vector<Vector2>();
    const auto keptUv2 = mesh.uv2().size() == positions.size() ? gather(mesh.uv2()) : std::vector<Vector2>();
    const MeshTopology topology = mesh.topology();
    std::vector<std::uint32_t> triangles(mesh.indices().begin(), mesh.indices().end());
    for (std::uint32_t& corner : triangles) corner = newIndex[corner];

    mesh.clear();
    mesh.setVertices(keptPositions);
    if (!keptColors.empty()) mesh.setColors(keptColors);
    if (!keptUv.empty()) mesh.setUv(keptUv);
    if (!keptUv2.empty()) mesh.setUv2(keptUv2);
    mesh.setIndices(triangles, topology);
    mesh.recalculateNormals();
    mesh.recalculateBounds();
    return {};
}

bool MeshTools::isVertexExist(std::span<const Vector3> list, Vector3 v) {
    for (const Vector3& entry : list)
        if (Mathf::Approximately(entry.x, v.x) && Mathf::Approximately(entry.y, v.y) &&
            Mathf::Approximately(entry.z, v.z))
            return true;
    return false;
}

}  // namespace morvane
