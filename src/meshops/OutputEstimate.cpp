/*
 * Predicts vertex counts by measuring the input surface and dividing by the size of the output's
 * pieces. Both area functions run one parallel sum and differ only in how they weigh a triangle's
 * cross product. remeshVertices() expects the true area and voxelVertices() the projected one;
 * swapping them would skew the prediction.
 */
#include "meshops/OutputEstimate.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_reduce.h>

#include <cmath>
#include <functional>

namespace morvane {

namespace {

// Sum of measure(cross product of two sides) over the triangles, positions scaled.
template <class Measure>
double sumOverTriangles(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles, Vector3 scale,
                        Measure measure) {
    const std::size_t count = triangles.size() / 3;
    return tbb::parallel_reduce(
        tbb::blocked_range<std::size_t>(0, count, 4096), 0.0,
        [&](const tbb::blocked_range<std::size_t>& r, double sum) {
            for (std::size_t t = r.begin(); t < r.end(); ++t) {
                const std::uint32_t a = triangles[3 * t], b = triangles[3 * t + 1], c = triangles[3 * t + 2];
                if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
                // Corners are scaled before the sides are taken, because a non-uniform scale
                // changes a triangle's area by a factor that depends on its direction.
                const Vector3 pa = Vector3::Scale(vertices[a], scale);
                const Vector3 ab = Vector3::Scale(vertices[b], scale) - pa;
                const Vector3 ac = Vector3::Scale(vertices[c], scale) - pa;
                sum += measure(Vector3::Cross(ab, ac));
            }
            return sum;
        },
        std::plus<double>());
}

}  // namespace

double OutputEstimate::surfaceArea(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                                 Vector3 scale) {
    return sumOverTriangles(vertices, triangles, scale, [](Vector3 n) { return 0.5 * double(n.magnitude()); });
}

double OutputEstimate::axisProjectedArea(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                                       Vector3 scale) {
    return sumOverTriangles(vertices, triangles, scale, [](Vector3 n) {
        // Half of each component is the triangle's area projected along that axis: a cross product
        // of (0, 3, 4) gives 3.5 here, but 2.5 in surfaceArea().
        return 0.5 * (std::abs(double(n.x)) + std::abs(double(n.y)) + std::abs(double(n.z)));
    });
}

double OutputEstimate::remeshVertices(double area, double edgeLength) {
    // Equilateral triangles of side L cover sqrt(3)/4 L^2 each; a closed mesh has half as many
    // vertices as triangles.
    const double triangles = area / (std::sqrt(3.0) / 4.0 * edgeLength * edgeLength);
    // With area 1 and edge length 0.1, about 231 triangles give about 115 vertices.
    return triangles / 2.0;
}

double OutputEstimate::voxelVertices(double axisProjectedArea, double voxelSize) {
    return axisProjectedArea / (voxelSize * voxelSize);
}

}  // namespace morvane
