// PrimtiveGenerator::CreateTorusKnot: circles swept along the (p, q) knot curve in the frame of its
// tangent; rings and their points close cyclically, so the tube has no seam to share.

#include "generators/PrimtiveGenerator.h"
#include "generators/ShapeArrays.h"

#include "platform/gfx/Mesh.h"

#include <cmath>
#include <numbers>

namespace morvane {

// The point at angle u around the z axis. Its distance from the axis swings between radius / 2 and
// 3 * radius / 2 as cs goes from -1 to 1; u = 0 gives (1.5 * radius, 0, 0).
Vector3 PrimtiveGenerator::GetPos(float u, float in_q, float in_p, float radius, float heightScale) {
    const float quOverP = in_q / in_p * u;
    const float cs = std::cos(quOverP);
    return {(2.0f + cs) * radius / 2.0f * std::cos(u), (2.0f + cs) * radius / 2.0f * std::sin(u),
            radius * heightScale * std::sin(quOverP) / 2.0f};
}

void PrimtiveGenerator::CreateTorusKnot(Mesh& mesh, float radius, float tube, int radialSegments, int tubularSegments,
                                        int p, int q, float heightScale) {
    const int rings = atLeast(radialSegments, 3), points = atLeast(tubularSegments, 3);
    // GetPos divides by p, so 0 is replaced before the first call.
    if (p == 0) p = 1;
    ShapeArrays shape;
    for (int i = 0; i < rings; ++i) {
        // t covers p full turns, over which the angle q / p * t covers q full turns, so the curve
        // ends where it began. For p = 2, q = 3 these are 4 pi and 6 pi.
        const float t = float(double(i) / rings * 2.0 * std::numbers::pi * p);
        const Vector3 p1 = GetPos(t, float(q), float(p), radius, heightScale);
        // A second point slightly further along the curve; the difference of the two approximates
        // the tangent.
        const Vector3 p2 = GetPos(t + 0.01f, float(q), float(p), radius, heightScale);
        const Vector3 tangent = p2 - p1;
        // The sum points roughly away from the origin and serves only as a starting direction. The
        // two cross products turn it into a unit normal and binormal at right angles to the
        // tangent.
        Vector3 normal = p2 + p1;
        const Vector3 binormal = Vector3::Cross(tangent, normal).normalized();
        normal = Vector3::Cross(binormal, tangent).normalized();
        for (int j = 0; j < points; ++j) {
            const SinCos v = sinCos(double(j) / points * 2.0 * std::numbers::pi);
            shape.add(p1 + normal * (-tube * v.cos) + binormal * (tube * v.sin),
                      {float(i) / float(rings), float(j) / float(points)});
        }
    }
    // The modulo closes both directions: with 4 rings of 3 points, at(4, 0) is 0 and at(3, 3) is
    // 9, the first point of ring 3.
    const auto at = [points, rings](int i, int j) { return std::uint32_t((i % rings) * points + (j % points)); };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < points; ++j) {
            const std::uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            shape.triangle(a, b, d);
            shape.triangle(b, c, d);
        }
    shape.writeTo(mesh, "TorusKnot");
}

// Shorthand with p = 2, q = 3 and a height scale of 1.
void PrimtiveGenerator::CreateTorusKnot(Mesh& mesh, float radius, float tube, int radialSegments, int tubularSegments) {
    CreateTorusKnot(mesh, radius, tube, radialSegments, tubularSegments, 2, 3, 1.0f);
}

}  // namespace morvane
