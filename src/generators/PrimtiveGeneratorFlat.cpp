// PrimtiveGenerator's flat shapes in the x-y plane, facing +z: circle, plane and ring.

#include "generators/PrimtiveGenerator.h"
#include "generators/ShapeArrays.h"

#include "platform/gfx/Mesh.h"

namespace morvane {

void PrimtiveGenerator::CreateCircle(Mesh& mesh, float radius, int segments, float startAngle, float angularSize) {
    const int count = atLeast(segments, 3);
    ShapeArrays shape;
    const std::uint32_t centre = shape.add(Vector3::zero, {0.5f, 0.5f});
    // One more rim point than segments, so that a partial arc ends on its last angle. The uvs
    // follow the angle alone: angle 0 gives (1, 0.5).
    for (int i = 0; i <= count; ++i) {
        const SinCos a = sinCos(startAngle + double(i) / count * angularSize);
        shape.add({radius * a.cos, radius * a.sin, 0.0f}, {(a.cos + 1.0f) / 2.0f, (a.sin + 1.0f) / 2.0f});
    }
    // The centre is vertex 0 and the rim starts at 1: three segments give (1, 2, 0), (2, 3, 0) and
    // (3, 4, 0), facing +z when angularSize is positive.
    for (std::uint32_t i = 1; i <= std::uint32_t(count); ++i) shape.triangle(i, i + 1, centre);
    shape.writeTo(mesh, "Circle");
}

void PrimtiveGenerator::CreatePlane(Mesh& mesh, float width, float height, int widthSegments, int heightSegments) {
    const int ws = atLeast(widthSegments, 1), hs = atLeast(heightSegments, 1);
    ShapeArrays shape;
    // Rows go from the top edge down: height 2 in two segments gives y = 1, 0, -1. The grid call
    // below relies on rows of ws + 1 consecutive points.
    for (int i = 0; i <= hs; ++i)
        for (int j = 0; j <= ws; ++j)
            shape.add({float(j) * width / float(ws) - width / 2.0f, -(float(i) * height / float(hs) - height / 2.0f), 0.0f},
                      {float(j) / float(ws), 1.0f - float(i) / float(hs)});
    shape.grid(0, std::uint32_t(ws + 1), ws, hs);
    shape.writeTo(mesh, "Plane");
}

void PrimtiveGenerator::CreateRing(Mesh& mesh, float innerRadius, float outerRadius, int thetaSegments,
                                   int phiSegments, float thetaStart, float thetaLength) {
    const int ts = atLeast(thetaSegments, 3), ps = atLeast(phiSegments, 1);
    ShapeArrays shape;
    // Rows are circles from the inner radius outward: radii 1 and 3 with two segments give 1, 2
    // and 3.
    const float step = (outerRadius - innerRadius) / float(ps);
    for (int j = 0; j <= ps; ++j) {
        const float r = innerRadius + float(j) * step;
        for (int i = 0; i <= ts; ++i) {
            const SinCos a = sinCos(thetaStart + double(i) / ts * thetaLength);
            const Vector3 p{r * a.cos, r * a.sin, 0.0f};
            // Dividing by the outer radius makes a full outer circle span uvs 0 to 1; a radius of
            // 0 is replaced by 1 to avoid dividing by zero.
            const float reach = outerRadius != 0.0f ? outerRadius : 1.0f;
            shape.add(p, {(p.x / reach + 1.0f) / 2.0f, (p.y / reach + 1.0f) / 2.0f});
        }
    }
    shape.grid(0, std::uint32_t(ts + 1), ts, ps);
    shape.writeTo(mesh, "Ring");
}

}  // namespace morvane
