#pragma once
// The directed edges of triangles in a corner list, as the dynamic-topology jobs file them: an
// edge is a pair of corner offsets with the offset of the corner opposite, keyed by its two
// vertex ids packed into one integer. The triangle at corner offset x has the edges
// (x, x+1 | x+2), (x+1, x+2 | x) and (x+2, x | x+1), so each keeps the triangle's winding.

#include <array>
#include <cstdint>

namespace morvane {

struct TriangleEdge {
    int triangle_index = 0;  // offset of the triangle's first corner
    int index1 = 0;          // the edge's first vertex
    int index2 = 0;          // its second vertex
    int index3 = 0;          // the opposite vertex
};

inline std::uint64_t edgeKey(std::uint32_t first, std::uint32_t second) {
    return (std::uint64_t(first) << 32) | second;
}

inline std::array<TriangleEdge, 3> triangleEdges(int x) {
    return {{{x, x, x + 1, x + 2}, {x, x + 1, x + 2, x}, {x, x + 2, x, x + 1}}};
}

}  // namespace morvane
