#pragma once
// The growable arrays a procedural shape is built in, and the step that writes them into a mesh:
// coinciding positions become one vertex (the first one's texture coordinate is kept), triangles
// that then have two equal corners are dropped, and normals and bounds are recomputed.
// Builders make seam points coincide exactly by taking their sines and cosines from sinCos.

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvane {

class Mesh;

struct ShapeArrays {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> triangles;

    std::uint32_t add(Vector3 position, Vector2 uv);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Two triangles per cell of a grid of `columns` x `rows` cells whose points were added row by
    // row from index `first`, rowLength points to a row: (p, q, p + 1) and (q, q + 1, p + 1), q
    // being the point below p.
    void grid(std::uint32_t first, std::uint32_t rowLength, int columns, int rows);
    // Clears the mesh, names it and fills it.
    void writeTo(Mesh& mesh, std::string name) const;
};

struct SinCos {
    float sin, cos;
};
// Sine and cosine of an angle, with values within 1e-6 of 0 made exactly 0, so that the end of a
// full turn lands on its start and a pole's ring on one point.
SinCos sinCos(double angle);

// A segment count raised to at least `least`.
int atLeast(int segments, int least);

}  // namespace morvane
