// PrimtiveGenerator::CreateTorus: a grid of tube circles along the ring, two triangles per cell.

#include "generators/PrimtiveGenerator.h"
#include "generators/ShapeArrays.h"

#include "platform/gfx/Mesh.h"

#include <numbers>

namespace morvane {

void PrimtiveGenerator::CreateTorus(Mesh& mesh, float radius, float tube, int radialSegments, int tubularSegments,
                                    float arc) {
    // Row rs repeats the tube angle of row 0 and is merged with it in writeTo. Column ts meets
    // column 0 only when arc is a full turn; with a shorter arc the two ends stay open.
    const int rs = atLeast(radialSegments, 3), ts = atLeast(tubularSegments, 3);
    ShapeArrays shape;
    for (int j = 0; j <= rs; ++j) {
        const SinCos v = sinCos(double(j) / rs * 2.0 * std::numbers::pi);
        for (int i = 0; i <= ts; ++i) {
            const SinCos u = sinCos(double(i) / ts * arc);
            // Distance of the tube point from the z axis: radius + tube on the outside (v = 0),
            // radius - tube on the inside.
            const float r = radius + tube * v.cos;
            shape.add({r * u.cos, r * u.sin, tube * v.sin}, {float(i) / float(ts), float(j) / float(rs)});
        }
    }
    const auto row = std::uint32_t(ts + 1);
    for (std::uint32_t j = 1; j <= std::uint32_t(rs); ++j)
        for (std::uint32_t i = 1; i <= std::uint32_t(ts); ++i) {
            // With ts = 3 a row has 4 points, so the cell j = 1, i = 1 has a = 4, b = 0, c = 1, d
            // = 5.
            const std::uint32_t a = row * j + i - 1, b = row * (j - 1) + i - 1, c = row * (j - 1) + i, d = row * j + i;
            shape.triangle(a, b, d);
            shape.triangle(b, c, d);
        }
    shape.writeTo(mesh, "Torus");
}

}  // namespace morvane
