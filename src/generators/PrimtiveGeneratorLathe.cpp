// PrimtiveGenerator::CreateLathe: copies of a profile turned about the z axis, two triangles
// between neighbouring points of neighbouring copies; profile points on the axis are shared.

#include "generators/PrimtiveGenerator.h"
#include "generators/ShapeArrays.h"

#include "platform/gfx/Mesh.h"

namespace morvane {

void PrimtiveGenerator::CreateLathe(Mesh& mesh, std::span<const Vector3> points, int segments, float phiStart,
                                    float phiLength) {
    const int count = atLeast(segments, 3);
    ShapeArrays shape;
    const auto length = std::uint32_t(points.size());
    for (int i = 0; i <= count; ++i) {
        const SinCos phi = sinCos(phiStart + double(i) / count * phiLength);
        for (std::uint32_t j = 0; j < length; ++j) {
            const Vector3 p = points[j];
            shape.add({p.x * phi.cos - p.y * phi.sin, p.x * phi.sin + p.y * phi.cos, p.z},
                      {float(i) / float(count), length > 1 ? float(j) / float(length - 1) : 0.0f});
        }
    }
    for (std::uint32_t i = 0; i < std::uint32_t(count); ++i)
        for (std::uint32_t j = 0; j + 1 < length; ++j) {
            const std::uint32_t a = j + i * length, b = a + length, c = b + 1, d = a + 1;
            shape.triangle(a, b, d);
            shape.triangle(c, d, b);
        }
    shape.writeTo(mesh, "Lathe");
}

}  // namespace morvane
