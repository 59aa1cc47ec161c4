/*
 * Builds the whole mesh in the constructor: first the vertices, from the top pole down ring by
 * ring to the bottom pole, then triangles that find their corners by computed index. A fan closes
 * each pole and two triangles fill each cell between neighbouring rings. The index arithmetic
 * depends on that vertex order, and the winding test on the centre lying at the origin.
 */
#pragma once
// The mesh of the brush benchmarks: a unit latitude-longitude sphere of about `count` vertices,
// rings x (2 x rings) of them between the two poles, wound outwards.

#include "platform/base/Vector3.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

namespace morvane {

struct LatLongSphere {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;

    explicit LatLongSphere(std::size_t count) {
        // Rounds down: a count of 500,002 gives 500 rings of 1,000, which with the poles is
        // 500,002 vertices and 1,000,000 triangles.
        const int rings = int(std::sqrt(double(count) / 2));
        const int segments = 2 * rings;
        const double pi = std::numbers::pi;
        vertices.reserve(std::size_t(rings) * segments + 2);
        vertices.emplace_back(0.0f, 1.0f, 0.0f);
        for (int r = 1; r <= rings; ++r) {
            const double theta = pi * r / (rings + 1);
            for (int s = 0; s < segments; ++s) {
                const double phi = 2 * pi * s / segments;
                vertices.emplace_back(float(std::sin(theta) * std::cos(phi)), float(std::cos(theta)),
                                      float(std::sin(theta) * std::sin(phi)));
            }
        }
        vertices.emplace_back(0.0f, -1.0f, 0.0f);
        const auto bottom = std::uint32_t(vertices.size() - 1);
        // Index 0 is the top pole, hence the 1; the modulo closes the seam, so s = segments gives
        // the ring's first vertex again.
        auto ring = [&](int r, int s) { return std::uint32_t(1 + (r - 1) * segments + s % segments); };
        auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
            const Vector3 pa = vertices[a], pb = vertices[b], pc = vertices[c];
            // The corner sum points outwards from the origin, so a negative dot product means an
            // inward face; callers may pass corners in either order.
            if (Vector3::Dot(Vector3::Cross(pb - pa, pc - pa), pa + pb + pc) < 0.0f) std::swap(b, c);
            triangles.insert(triangles.end(), {a, b, c});
        };
        triangles.reserve(std::size_t(6) * rings * segments);
        for (int s = 0; s < segments; ++s) add(0, ring(1, s), ring(1, s + 1));
        for (int r = 1; r < rings; ++r) {
            for (int s = 0; s < segments; ++s) {
                add(ring(r, s), ring(r + 1, s), ring(r, s + 1));
                add(ring(r, s + 1), ring(r + 1, s), ring(r + 1, s + 1));
            }
        }
        for (int s = 0; s < segments; ++s) add(bottom, ring(rings, s + 1), ring(rings, s));
    }
};

}  // namespace morvane
