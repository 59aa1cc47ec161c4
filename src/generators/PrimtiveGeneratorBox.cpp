// PrimtiveGenerator::CreateBox: six side grids, +x, -x, +y, -y, +z, -z. Edge points are computed
// exactly at the half sizes, so neighbouring sides meet on shared vertices.

#include "generators/PrimtiveGenerator.h"
#include "generators/ShapeArrays.h"

#include "platform/gfx/Mesh.h"

namespace morvane {
namespace {

struct Side {
    int u, v, w;           // axes along the grid's columns and rows, and across it
    float udir, vdir;      // direction of the columns and rows on their axes
    float width, height;   // sizes along u and v
    float depth;           // signed size across: the side sits at depth / 2
    int columns, rows;
};

// Coordinate of grid line `i` of `count` over `size`: exactly +-size / 2 at the ends, and line i
// the exact negation of line count - i, so sides that run an edge in opposite directions meet.
float along(int i, int count, float size) {
    if (i == 0) return -size / 2.0f;
    if (i == count) return size / 2.0f;
    return float(2 * i - count) * size / float(2 * count);
}

void buildSide(ShapeArrays& shape, const Side& side) {
    const std::uint32_t first = std::uint32_t(shape.positions.size());
    for (int i = 0; i <= side.rows; ++i)
        for (int j = 0; j <= side.columns; ++j) {
            Vector3 p;
            p[side.u] = along(j, side.columns, side.width) * side.udir;
            p[side.v] = along(i, side.rows, side.height) * side.vdir;
            p[side.w] = side.depth / 2.0f;
            shape.add(p, {1.0f - float(j) / float(side.columns), 1.0f - float(i) / float(side.rows)});
        }
    shape.grid(first, std::uint32_t(side.columns + 1), side.columns, side.rows);
}

}  // namespace

void PrimtiveGenerator::CreateBox(Mesh& mesh, float width, float height, float depth, int widthSegments,
                                  int heightSegments, int depthSegments) {
    const int ws = atLeast(widthSegments, 1), hs = atLeast(heightSegments, 1), ds = atLeast(depthSegments, 1);
    constexpr int x = 0, y = 1, z = 2;
    ShapeArrays shape;
    buildSide(shape, {z, y, x, -1, -1, depth, height, width, ds, hs});
    buildSide(shape, {z, y, x, 1, -1, depth, height, -width, ds, hs});
    buildSide(shape, {x, z, y, 1, 1, width, depth, height, ws, ds});
    buildSide(shape, {x, z, y, 1, -1, width, depth, -height, ws, ds});
    buildSide(shape, {x, y, z, 1, -1, width, height, depth, ws, hs});
    buildSide(shape, {x, y, z, -1, -1, width, height, -depth, ws, hs});
    shape.writeTo(mesh, "Box");
}

}  // namespace morvane
