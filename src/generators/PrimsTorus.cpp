/*
 * Sweeps a tube round a ring and writes the surface to a new prim node's mesh. Both sweeps include
 * their closing step, so the cells can be indexed as a plain rectangular grid, and the weld then
 * merges the repeated points. That relies on closing points coinciding with the first ones, which
 * the angle helper ensures by returning zero for them.
 */
#include "generators/PrimsTorus.h"

#include "generators/PrimNode.h"
#include "platform/base/Mathf.h"
#include "platform/gfx/Mesh.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace morvane {
namespace {

constexpr int kRingSegments = 72;
constexpr int kTubeSegments = 54;
constexpr float kTubeRatio = 0.3f;

// Angle of step `i` of `count`; the last step repeats the first exactly, so the seams weld.
float angleOf(int i, int count) { return i == count ? 0.0f : float(i) / float(count) * 2.0f * Mathf::PI; }

}  // namespace

Node& Prims::Torus::Create(Vector3 position, float radius, const Material& material, const Color& colour) {
    const PrimNode made = createPrimNode("Torus", position, material, colour);
    const float ring = radius, tube = kTubeRatio * radius;
    constexpr auto rowLength = std::uint32_t(kTubeSegments + 1);

    std::vector<Vector3> vertices;
    // 73 * 55 = 4,015 points before welding, of which 127 repeat others, leaving 72 * 54 = 3,888.
    vertices.reserve(std::size_t(kRingSegments + 1) * rowLength);
    for (int seg = 0; seg <= kRingSegments; ++seg) {
        const float t1 = angleOf(seg, kRingSegments);
        for (int side = 0; side <= kTubeSegments; ++side) {
            const float t2 = angleOf(side, kTubeSegments);
            // Tube step 0 is the top of the tube; r stays within 0.7 and 1.3 times the radius.
            const float r = ring + tube * std::sin(t2);
            vertices.emplace_back(r * std::cos(t1), tube * std::cos(t2), r * std::sin(t1));
        }
    }

    std::vector<std::uint32_t> triangles;
    triangles.reserve(std::size_t(kRingSegments) * kTubeSegments * 6);
    for (std::uint32_t seg = 0; seg < kRingSegments; ++seg)
        for (std::uint32_t side = 0; side < kTubeSegments; ++side) {
            // For seg 1 and side 0, cur is 55 and next is 110, the same tube point one ring
            // segment on.
            const std::uint32_t cur = side + seg * rowLength, next = side + (seg + 1) * rowLength;
            triangles.insert(triangles.end(), {cur, next, next + 1, cur, next + 1, cur + 1});
        }

    made.mesh.setVertices(vertices);
    made.mesh.setTriangles(triangles);
    AutoWeld(made.mesh, 0.05f, 0.05f);
    return made.node;
}

}  // namespace morvane
