/*
 * Approximates a sphere by refining an icosahedron in plain arrays, which go to a new node's mesh
 * at the end. Each level replaces the face list by one four times as long, while the vertex list
 * only grows, so indices handed out earlier stay valid. One midpoint cache serves all faces and
 * levels: two faces that meet at an edge get the same new vertex, which keeps the surface joined.
 */
#include "generators/PrimsIcoSphere.h"

#include "generators/PrimNode.h"
#include "platform/base/Mathf.h"
#include "platform/gfx/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace morvane {
namespace {

using TriangleIndices = Prims::IcoSphere::TriangleIndices;

// kA * kA + kB * kB is 1 to float precision, so the corners have unit length and multiplying by
// the radius is enough to put them on the sphere.
constexpr float kA = 0.5257311f, kB = 0.8506508f;

constexpr std::array<Vector3, 12> kIcosahedron{{
    {-kA, kB, 0}, {kA, kB, 0}, {-kA, -kB, 0}, {kA, -kB, 0},
    {0, -kA, kB}, {0, kA, kB}, {0, -kA, -kB}, {0, kA, -kB},
    {kB, 0, -kA}, {kB, 0, kA}, {-kB, 0, -kA}, {-kB, 0, kA},
}};

// Wound so that (b - a) x (c - a) points outward; the two faces at an edge run it in opposite
// directions.
constexpr std::array<TriangleIndices, 20> kFaces{{
    {0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11},
    {1, 5, 9}, {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
    {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8}, {3, 8, 9},
    {4, 9, 5}, {2, 4, 11}, {6, 2, 10}, {8, 6, 7}, {9, 8, 1},
}};

}  // namespace

std::int32_t Prims::IcoSphere::getMiddlePoint(std::int32_t p1, std::int32_t p2, std::vector<Vector3>& vertices,
                                              MidpointCache& cache, float radius) {
    const std::int64_t smaller = std::min(p1, p2), larger = std::max(p1, p2);
    // Edge (5, 2) gives 2 * 2^32 + 5 = 8,589,934,597, the same key as (2, 5).
    const std::int64_t key = smaller * (std::int64_t{1} << 32) + larger;
    if (const auto found = cache.find(key); found != cache.end()) return found->second;

    const Vector3 middle = (vertices[std::size_t(p1)] + vertices[std::size_t(p2)]) * 0.5f;
    const auto index = std::int32_t(vertices.size());
    vertices.push_back(middle.normalized() * radius);
    cache.emplace(key, index);
    return index;
}

Node& Prims::IcoSphere::Create(Vector3 position, int recursionLevel, float radius, const Material& material,
                               const Color& colour) {
    const PrimNode made = createPrimNode("Sphere", position, material, colour);
    const int levels = std::min(recursionLevel, kMaxRecursionLevel);

    std::vector<Vector3> vertices;
    for (const Vector3& corner : kIcosahedron) vertices.push_back(corner * radius);
    std::vector<TriangleIndices> faces(kFaces.begin(), kFaces.end());
    MidpointCache cache;
    for (int level = 0; level < levels; ++level) {
        std::vector<TriangleIndices> split;
        split.reserve(faces.size() * 4);
        for (const TriangleIndices& f : faces) {
            const std::int32_t p = getMiddlePoint(f.v1, f.v2, vertices, cache, radius);
            const std::int32_t q = getMiddlePoint(f.v2, f.v3, vertices, cache, radius);
            const std::int32_t r = getMiddlePoint(f.v3, f.v1, vertices, cache, radius);
            // Three corner triangles and the middle one, all in the parent's winding. The first
            // level goes from 20 faces to 80 and from 12 vertices to 42, one more for each of the
            // 30 edges.
            split.insert(split.end(), {{f.v1, p, r}, {f.v2, q, p}, {f.v3, r, q}, {p, q, r}});
        }
        faces = std::move(split);
    }

    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    normals.reserve(vertices.size());
    uv.reserve(vertices.size());
    for (const Vector3& v : vertices) {
        const Vector3 n = v.normalized();
        normals.push_back(n);
        // Direction (0, 0, 1) has atan2 = pi / 2, hence u = 0.25 and v = 0.5.
        uv.emplace_back(0.5f - std::atan2(n.z, n.x) / (2.0f * Mathf::PI), 0.5f - std::asin(n.y) / Mathf::PI);
    }
    std::vector<std::uint32_t> triangles;
    triangles.reserve(faces.size() * 3);
    for (const TriangleIndices& f : faces)
        triangles.insert(triangles.end(), {std::uint32_t(f.v1), std::uint32_t(f.v2), std::uint32_t(f.v3)});

    made.mesh.setVertices(vertices);
    made.mesh.setNormals(normals);
    made.mesh.setUv(uv);
    made.mesh.setTriangles(triangles);
    return made.node;
}

}  // namespace morvane
