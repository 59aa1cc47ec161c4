/*
 * Collects points and triangles in plain arrays, then welds and writes them to a mesh in one pass.
 * Builders call add, which hands out indices, and pass those indices to triangle or grid; the
 * indices count unwelded points. writeTo translates them to the welded numbering and leaves the
 * arrays unchanged.
 */
#include "generators/ShapeArrays.h"

#include "platform/gfx/Mesh.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace morvane {
namespace {

// Compares the bit patterns of the coordinates, so only exactly equal positions merge; there is no
// distance tolerance.
struct PositionKey {
    std::uint32_t x, y, z;
    bool operator==(const PositionKey&) const = default;
};

// Adding +0 turns -0 into +0, so the two zeros meet.
PositionKey keyOf(Vector3 p) {
    return {std::bit_cast<std::uint32_t>(p.x + 0.0f), std::bit_cast<std::uint32_t>(p.y + 0.0f),
            std::bit_cast<std::uint32_t>(p.z + 0.0f)};
}

struct PositionKeyHash {
    std::size_t operator()(const PositionKey& k) const {
        // A different multiplier per coordinate keeps points with swapped coordinates from hashing
        // alike as a rule. Equality is still decided by operator==.
        return std::size_t((std::uint64_t(k.x) * 0x9E3779B97F4A7C15ull) ^ (std::uint64_t(k.y) * 0xC2B2AE3D27D4EB4Full) ^
                           (std::uint64_t(k.z) * 0x165667B19E3779F9ull));
    }
};

}  // namespace

std::uint32_t ShapeArrays::add(Vector3 position, Vector2 uv) {
    positions.push_back(position);
    uvs.push_back(uv);
    return std::uint32_t(positions.size() - 1);
}

void ShapeArrays::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { triangles.insert(triangles.end(), {a, b, c}); }

// With first = 0 and rowLength = 3, the first cell has p = 0 and q = 3 and yields (0, 3, 1) and
// (3, 4, 1).
void ShapeArrays::grid(std::uint32_t first, std::uint32_t rowLength, int columns, int rows) {
    for (std::uint32_t i = 0; i < std::uint32_t(rows); ++i)
        for (std::uint32_t j = 0; j < std::uint32_t(columns); ++j) {
            const std::uint32_t p = first + i * rowLength + j, q = p + rowLength;
            triangle(p, q, p + 1);
            triangle(q, q + 1, p + 1);
        }
}

void ShapeArrays::writeTo(Mesh& mesh, std::string name) const {
    std::unordered_map<PositionKey, std::uint32_t, PositionKeyHash> shared;
    std::vector<std::uint32_t> remap(positions.size());
    std::vector<Vector3> keptPositions;
    std::vector<Vector2> keptUvs;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // The value offered is the index the point would get if it is new. For a known position
        // the entry stays as it is, and at->second is the earlier point's index.
        const auto [at, added] = shared.try_emplace(keyOf(positions[i]), std::uint32_t(keptPositions.size()));
        if (added) {
            keptPositions.push_back(positions[i]);
            keptUvs.push_back(uvs[i]);
        }
        remap[i] = at->second;
    }
    std::vector<std::uint32_t> keptTriangles;
    keptTriangles.reserve(triangles.size());
    // Writing the bound as t + 2 avoids unsigned wrap-around on an empty array.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::uint32_t a = remap[triangles[t]], b = remap[triangles[t + 1]], c = remap[triangles[t + 2]];
        // Compared after remapping, since corners with different indices may have been welded into
        // one.
        if (a == b || b == c || a == c) continue;
        keptTriangles.insert(keptTriangles.end(), {a, b, c});
    }
    // Normals and bounds come last because they are computed from the vertices and triangles just
    // set.
    mesh.clear();
    mesh.setName(std::move(name));
    mesh.setVertices(keptPositions);
    mesh.setUv(keptUvs);
    mesh.setTriangles(keptTriangles);
    mesh.recalculateNormals();
    mesh.recalculateBounds();
}

SinCos sinCos(double angle) {
    // sin(pi) in double is about 1.2e-16 and becomes 0. The test runs in double, before the result
    // is narrowed to float.
    const auto snap = [](double v) { return float(std::abs(v) < 1e-6 ? 0.0 : v); };
    return {snap(std::sin(angle)), snap(std::cos(angle))};
}

int atLeast(int segments, int least) { return std::max(segments, least); }

}  // namespace morvane
