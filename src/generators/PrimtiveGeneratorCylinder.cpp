// PrimtiveGenerator::CreateCylinder: rows of points from the top down, two triangles per cell and
// a fan per closed end. O(radialSegments x heightSegments).

#include "generators/PrimtiveGenerator.h"
#include "generators/ShapeArrays.h"

#include "platform/base/Log.h"
#include "platform/gfx/Mesh.h"

#include <numbers>

namespace morvane {

bool PrimtiveGenerator::CreateCylinder(Mesh& mesh, float topRadius, float bottomRadius, float height,
                                       int radialSegments, int heightSegments, bool openEnded) {
    // Written as !(r > 0) so that a NaN radius is refused too. Clearing first means no earlier
    // shape stays in the mesh.
    if (!(topRadius > 0.0f) && !(bottomRadius > 0.0f)) {
        mesh.clear();
        Log::error("A cylinder needs a top or bottom radius above 0.");
        return false;
    }
    radialSegments = atLeast(radialSegments, 3);
    heightSegments = atLeast(heightSegments, 1);
    const float half = height / 2.0f;
    ShapeArrays shape;
    // rows[y][x] holds the index that add returned for the point, so cells and caps look vertices
    // up instead of computing them.
    std::vector<std::vector<std::uint32_t>> rows(std::size_t(heightSegments) + 1);
    for (int y = 0; y <= heightSegments; ++y) {
        const float v = float(y) / float(heightSegments);
        // Linear from top to bottom: radii 1 and 3 give 2 halfway down.
        const float r = v * (bottomRadius - topRadius) + topRadius;
        // One column past the last segment closes the turn and keeps x + 1 valid in the loops
        // below.
        for (int x = 0; x <= radialSegments; ++x) {
            const float u = float(x) / float(radialSegments);
            const SinCos a = sinCos(double(u) * 2.0 * std::numbers::pi);
            rows[y].push_back(shape.add({r * a.sin, half - v * height, r * a.cos}, {1.0f - u, 1.0f - v}));
        }
    }
    for (int x = 0; x < radialSegments; ++x)
        for (int y = 0; y < heightSegments; ++y) {
            const std::uint32_t i1 = rows[y][x], i2 = rows[y + 1][x], i3 = rows[y + 1][x + 1], i4 = rows[y][x + 1];
            // i1 and i2 are the cell's upper and lower points, i4 and i3 those one column on; this
            // order faces outward.
            shape.triangle(i1, i2, i4);
            shape.triangle(i2, i3, i4);
        }
    // An end of radius 0 gets no cap, as its fan would have no area. The fan reuses the wall's top
    // row, so the two meet at the rim.
    if (!openEnded && topRadius > 0.0f) {
        const std::uint32_t centre = shape.add({0.0f, half, 0.0f}, {0.5f, 0.0f});
        for (int x = 0; x < radialSegments; ++x) shape.triangle(rows[0][x], rows[0][x + 1], centre);
    }
    if (!openEnded && bottomRadius > 0.0f) {
        const std::uint32_t centre = shape.add({0.0f, -half, 0.0f}, {0.5f, 1.0f});
        const auto& bottom = rows[heightSegments];
        // Takes the rim in the reverse order of the top cap, so that this one faces down.
        for (int x = 0; x < radialSegments; ++x) shape.triangle(bottom[x + 1], bottom[x], centre);
    }
    shape.writeTo(mesh, "Cylinder");
    return true;
}

}  // namespace morvane
