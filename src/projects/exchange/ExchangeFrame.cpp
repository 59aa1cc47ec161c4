/*
 * Converts one mesh from scene space to file space: vertices and normals in parallel, then
 * triangles in order on the calling thread.
 */
#include "projects/exchange/ExchangeFrame.h"

#include <tbb/parallel_for.h>

#include <cmath>

namespace morvane {
namespace {

Vector3 unit(Vector3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero or non-finite length cannot be divided by, so such a normal becomes straight up.
    return length > 0.0f && std::isfinite(length) ? Vector3(v.x / length, v.y / length, v.z / length) : Vector3(0, 1, 0);
}

}  // namespace

ExportMesh ExchangeFrame::toFile(const ExportSource& source, float scale) {
    ExportMesh out;
    out.name = source.name;
    const std::size_t n = source.vertices.size();
    const Matrix4x4& m = source.localToWorld;
    // Under uneven scale the plain matrix would tilt normals off their surface; the inverse
    // transpose keeps them perpendicular.
    const Matrix4x4 normalMatrix = m.inverse().transpose();
    const bool withNormals = source.normals.size() == n;
    const bool withColors = source.colors.size() == n;
    out.positions.resize(n);
    if (withNormals) out.normals.resize(n);
    out.colors.assign(withColors ? 0 : n, Color::white);
    if (withColors) out.colors = source.colors;
    // Each index writes its own slots in arrays sized beforehand, so the threads need no lock.
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, n, 1 << 14), [&](const tbb::blocked_range<std::size_t>& r) {
        for (std::size_t i = r.begin(); i != r.end(); ++i) {
            const Vector3 p = mirror(m.MultiplyPoint3x4(source.vertices[i]));
            out.positions[i] = {p.x * scale, p.y * scale, p.z * scale};
            if (withNormals) out.normals[i] = unit(mirror(normalMatrix.MultiplyVector(source.normals[i])));
        }
    });

    // The frame's mirror turns the winding once, a mirroring node scale once more.
    const bool turn = m.determinant() > 0.0f;
    const std::size_t triangles = source.triangles.size() / 3;
    out.triangles.reserve(triangles * 3);
    for (std::size_t t = 0; t < triangles; ++t) {
        const std::uint32_t a = source.triangles[3 * t], b = source.triangles[3 * t + 1], c = source.triangles[3 * t + 2];
        if (a >= n || b >= n || c >= n) continue;
        out.triangles.insert(out.triangles.end(), {a, turn ? c : b, turn ? b : c});
    }
    return out;
}

}  // namespace morvane
