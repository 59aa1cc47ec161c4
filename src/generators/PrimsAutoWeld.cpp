// Prims::AutoWeld: vertex welding over hashed buckets. Only the cells that hold a vertex exist, so
// two vertices a million units apart cost two buckets, not the cells of the box between them.

#include "generators/Prims.h"

#include "platform/base/Log.h"
#include "platform/gfx/Mesh.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace morvane {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
// NaN offsets share one cell of their own; a NaN position never passes the distance test.
constexpr std::int64_t kNanCell = std::numeric_limits<std::int64_t>::min();

struct CellKey {
    std::int64_t x, y, z;
    bool operator==(const CellKey&) const = default;
};

struct CellKeyHash {
    std::size_t operator()(const CellKey& k) const {
        std::uint64_t h = std::uint64_t(k.x) * 0x9E3779B97F4A7C15ull;
        h ^= std::uint64_t(k.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
        h ^= std::uint64_t(k.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
        return std::size_t(h ^ (h >> 29));
    }
};

// Kept vertices of one cell in insertion order: a list threaded through nextInBucket.
struct Bucket {
    std::uint32_t first = kNone;
    std::uint32_t last = kNone;
};

std::int64_t cellIndex(float offset, float step) {
    const float cell = std::floor(offset / step);
    if (std::isnan(cell)) return kNanCell;
    // Far cells are clamped rather than overflowing the integer; they still get distance tests.
    constexpr float kLimit = 0x1p62f;
    return static_cast<std::int64_t>(cell < -kLimit ? -kLimit : (cell > kLimit ? kLimit : cell));
}

// Minimum corner of the positions; NaN coordinates are skipped.
Vector3 minimumCorner(std::span<const Vector3> positions) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    Vector3 corner(inf, inf, inf);
    for (const Vector3& p : positions)
        for (int axis = 0; axis < 3; ++axis)
            if (p[axis] < corner[axis]) corner[axis] = p[axis];
    return corner;
}

}  // namespace

bool Prims::AutoWeld(Mesh& mesh, float threshold, float bucketStep) {
    if (!(bucketStep > 0.0f) || !std::isfinite(bucketStep) || std::isnan(threshold)) {
        Log::error("weld of mesh \"" + mesh.name() + "\": the bucket step must be a positive number");
        return false;
    }
    if (mesh.topology() != MeshTopology::Triangles) {
        Log::error("weld of mesh \"" + mesh.name() + "\": only triangle meshes can be welded");
        return false;
    }

    const std::span<const Vector3> positions = mesh.vertices();
    const Vector3 origin = minimumCorner(positions);
    std::vector<Vector3> kept;
    std::vector<std::uint32_t> nextInBucket;
    std::vector<std::uint32_t> newIndex(positions.size());
    std::unordered_map<CellKey, Bucket, CellKeyHash> buckets;
    buckets.reserve(positions.size());

    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector3 p = positions[i];
        const Vector3 offset = p - origin;
        const CellKey key{cellIndex(offset.x, bucketStep), cellIndex(offset.y, bucketStep),
                          cellIndex(offset.z, bucketStep)};
        Bucket& bucket = buckets[key];
        std::uint32_t match = kNone;
        for (std::uint32_t k = bucket.first; k != kNone; k = nextInBucket[k])
            if ((kept[k] - p).sqrMagnitude() < threshold) {
                match = k;
                break;
            }
        if (match == kNone) {
            match = std::uint32_t(kept.size());
            kept.push_back(p);
            nextInBucket.push_back(kNone);
            if (bucket.first == kNone)
                bucket.first = match;
            else
                nextInBucket[bucket.last] = match;
            bucket.last = match;
        }
        newIndex[i] = match;
    }

    const std::span<const std::uint32_t> indices = mesh.indices();
    std::vector<std::uint32_t> triangles;
    triangles.reserve(indices.size());
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = newIndex[indices[t]], b = newIndex[indices[t + 1]], c = newIndex[indices[t + 2]];
        if (a == b || b == c || c == a) continue;  // collapsed by the weld
        triangles.insert(triangles.end(), {a, b, c});
    }

    mesh.clear();
    mesh.setVertices(kept);
    mesh.setTriangles(triangles);
    mesh.recalculateNormals();
    return true;
}

}  // namespace morvane
