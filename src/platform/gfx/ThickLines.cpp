/*
 * Expands each pair of points into a flat quad of four vertices and two triangles, turned towards
 * the camera, and replaces the mesh's contents with the result. The quads fit the camera as it
 * stands during the call, so they need rebuilding when the view changes.
 */
#include "platform/gfx/ThickLines.h"

#include "platform/gfx/Camera.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/Node.h"

#include <cmath>
#include <vector>

namespace morvane {

void buildThickLines(Mesh& mesh, std::span<const Vector3> segmentPoints, float width, const Color& color,
                     const Camera& camera) {
    const Vector3 eye = camera.transform().position();
    const Vector3 forward = camera.transform().forward();
    const std::size_t segments = segmentPoints.size() / 2;
    std::vector<Vector3> positions;
    std::vector<std::uint32_t> triangles;
    positions.reserve(segments * 4);
    triangles.reserve(segments * 6);
    for (std::size_t s = 0; s < segments; ++s) {
        const Vector3 p1 = segmentPoints[s * 2], p2 = segmentPoints[s * 2 + 1];
        // Orthographic views look the same way everywhere; perspective ones from the eye.
        const Vector3 view = camera.orthographic ? -forward : eye - (p1 + p2) * 0.5f;
        const Vector3 side = Vector3::Cross(view, p2 - p1);
        const float length = std::sqrt(side.sqrMagnitude());
        if (length <= 0.0f) continue;  // seen end-on or of zero length
        // Dividing by length normalises side: with width 0.2 and length 4 the factor is 0.025, and
        // o is 0.1 long.
        const Vector3 o = side * (width * 0.5f / length);
        // Taken from positions.size() rather than s * 4, because skipped segments add no vertices.
        const auto base = std::uint32_t(positions.size());
        positions.insert(positions.end(), {p1 - o, p1 + o, p2 + o, p2 - o});
        // Wound so the quad's front faces the camera.
        triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    mesh.clear();
    mesh.setVertices(positions);
    const std::vector<Color> colors(positions.size(), color);
    mesh.setColors(colors);
    mesh.setTriangles(triangles);
}

}  // namespace morvane
