// PrimtiveGenerator::CreateSphere: a latitude-longitude grid; its poles and the closing column of
// a full turn are single shared vertices. O(widthSegments x heightSegments).

#include "generators/PrimtiveGenerator.h"
#include "generators/ShapeArrays.h"

#include "platform/gfx/Mesh.h"

namespace morvane {

void PrimtiveGenerator::CreateSphere(Mesh& mesh, float radius, int widthSegments, int heightSegments, float phiStart,
                                     float phiLength, float thetaStart, float thetaLength) {
    // Raising the counts to 3 and 2 also keeps the divisions by ws and hs below away from zero.
    const int ws = atLeast(widthSegments, 3), hs = atLeast(heightSegments, 2);
    ShapeArrays shape;
    // Holds the index add gave each point, in hs + 1 rows of ws + 1, so the last column is a point
    // of its own until writeTo merges it.
    std::vector<std::vector<std::uint32_t>> grid(std::size_t(hs) + 1);
    for (int y = 0; y <= hs; ++y) {
        const double v = double(y) / hs;
        const SinCos theta = sinCos(thetaStart + v * thetaLength);
        for (int x = 0; x <= ws; ++x) {
            const double u = double(x) / ws;
            const SinCos phi = sinCos(phiStart + u * phiLength);
            // At a pole theta.sin is exactly 0, so x and z vanish for the whole row and its points
            // share one position. The first one's uv survives the merge.
            grid[y].push_back(shape.add({-radius * phi.cos * theta.sin, radius * theta.cos, radius * phi.sin * theta.sin},
                                        {float(u), float(1.0 - v)}));
        }
    }
    for (int y = 0; y < hs; ++y)
        for (int x = 0; x < ws; ++x) {
            // In a pole row at the top a and b merge, so writeTo drops (a, b, d) and keeps (b, c,
            // d). At the bottom c and d merge and the other triangle is dropped.
            const std::uint32_t a = grid[y][x + 1], b = grid[y][x], c = grid[y + 1][x], d = grid[y + 1][x + 1];
            shape.triangle(a, b, d);
            shape.triangle(b, c, d);
        }
    shape.writeTo(mesh, "Sphere");
}

}  // namespace morvane
