/*
 * Starts from the 12 corners and 20 faces of an icosahedron, splits each triangle into four per
 * level and pushes the new points out to the unit sphere. The radius is applied only at the end,
 * so the unit points also serve as normals.
 */
#include "platform/gfx/Icosphere.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace morvane {

Mesh buildIcosphere(int subdivisions, float radius) {
    // The golden ratio, about 1.618: corners built from 1 and t in this pattern are all equally
    // far from their neighbours.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vector3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                   {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (Vector3& p : points) p = p.normalized();
    // Wound so that (b - a) x (c - a) points out in the left-handed frame.
    std::vector<std::uint32_t> triangles = {0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11,
                                            1, 5, 9, 5, 11, 4, 11, 10, 2, 10, 7, 6, 7, 1, 8,
                                            3, 9, 4, 3, 4, 2, 3, 2, 6, 3, 6, 8, 3, 8, 9,
                                            4, 9, 5, 2, 4, 11, 6, 2, 10, 8, 6, 7, 9, 8, 1};
    // The clamp bounds the growth: level 7 already gives 327680 triangles.
    for (int level = 0; level < std::clamp(subdivisions, 0, 7); ++level) {
        // Neighbouring triangles share an edge, and the map gives both the same midpoint vertex,
        // so one level takes 12 points to 42. Old edges are gone after a level, hence a new map
        // each time.
        std::unordered_map<std::uint64_t, std::uint32_t> midpoints;
        const auto midpoint = [&](std::uint32_t a, std::uint32_t b) {
            // Ordering the ends makes the key the same from either side: edges 2-5 and 5-2 both
            // give 2 in the high half and 5 in the low.
            const std::uint64_t key = (std::uint64_t(std::min(a, b)) << 32) | std::max(a, b);
            const auto [it, added] = midpoints.try_emplace(key, std::uint32_t(points.size()));
            if (added) points.push_back(((points[a] + points[b]) * 0.5f).normalized());
            return it->second;
        };
        std::vector<std::uint32_t> split;
        split.reserve(triangles.size() * 4);
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            const std::uint32_t ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
            // Three corner triangles and the middle one, each listed in the parent's winding so
            // that they keep facing outwards.
            split.insert(split.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        triangles = std::move(split);
    }
    std::vector<Vector3> positions(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) positions[i] = points[i] * radius;
    Mesh mesh("Icosphere");
    mesh.setVertices(positions);
    mesh.setNormals(points);
    mesh.setTriangles(triangles);
    return mesh;
}

}  // namespace morvane
