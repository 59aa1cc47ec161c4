/*
 * Turns the iso-surface of a distance grid into an indexed triangle mesh. Settings are checked
 * first, then OpenVDB extracts points, triangles and quads, and the triangle total is held against
 * the budget before the output buffers are allocated. Parallel loops then fill those buffers,
 * triangles first and split quads after them, and the buffers are moved into the mesh.
 */
#include "kernel/GridMesher.h"

#include <openvdb/tools/VolumeToMesh.h>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "kernel/DistanceGridVdb.h"

namespace morvane {

namespace {

KernelStatus checkSettings(const DistanceGrid& grid, const GridMeshSettings& s) {
  // Past the band the grid reads a constant plus or minus the band width, so there is no crossing
  // to find there. The negated comparison also refuses NaN, as does the one for adaptivity.
  if (!(std::abs(s.isoValue) < grid.bandWidth())) {
    return kernelError(KernelErrorCode::InvalidArgument, "iso value lies outside the grid's band");
  }
  if (!(s.adaptivity >= 0 && s.adaptivity <= 1)) {
    return kernelError(KernelErrorCode::InvalidArgument, "adaptivity must lie in 0..1");
  }
  return {};
}

}  // namespace

KernelResult<DMesh3> meshDistanceGrid(const DistanceGrid& grid, const GridMeshSettings& settings) {
  if (auto ok = checkSettings(grid, settings); !ok) return ok.error();
  initializeOpenVdb();
  std::vector<openvdb::Vec3s> points;
  std::vector<openvdb::Vec3I> triangles;
  std::vector<openvdb::Vec4I> quads;
  try {
    openvdb::tools::volumeToMesh(*grid.vdb().grid, points, triangles, quads, settings.isoValue, settings.adaptivity);
  } catch (const std::exception& e) {
    return kernelError(KernelErrorCode::OperationFailed, std::string("grid meshing failed: ") + e.what());
  }
  // Each quad is cut in two: 10 triangles and 5 quads give 20.
  const std::int64_t triangleCount = static_cast<std::int64_t>(triangles.size() + 2 * quads.size());
  if (triangleCount > settings.triangleBudget) {
    return kernelError(KernelErrorCode::BudgetExceeded,
                       "grid mesh would hold " + std::to_string(triangleCount) + " triangles");
  }

  DMesh3Buffers buffers;
  buffers.positions.resize(3 * points.size());
  // Sized up front so that the parallel loops can write disjoint ranges without locking.
  buffers.triangles.resize(static_cast<std::size_t>(3 * triangleCount));
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, points.size(), 4096), [&](const auto& r) {
    for (std::size_t i = r.begin(); i < r.end(); ++i) {
      for (int axis = 0; axis < 3; ++axis) buffers.positions[3 * i + axis] = points[i][axis];
    }
  });
  // OpenVDB winds its polygons inwards: every one is written reversed.
  const std::size_t quadBase = 3 * triangles.size();
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, triangles.size(), 4096), [&](const auto& r) {
    for (std::size_t i = r.begin(); i < r.end(); ++i) {
      const openvdb::Vec3I& t = triangles[i];
      std::int32_t* out = &buffers.triangles[3 * i];
      // Swapping the last two corners reverses the winding and keeps the first corner in place.
      out[0] = static_cast<std::int32_t>(t[0]);
      out[1] = static_cast<std::int32_t>(t[2]);
      out[2] = static_cast<std::int32_t>(t[1]);
    }
  });
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, quads.size(), 4096), [&](const auto& r) {
    for (std::size_t i = r.begin(); i < r.end(); ++i) {
      const openvdb::Vec4I& q = quads[i];
      // Reading the corners as 0, 3, 2, 1 walks the quad backwards.
      const auto a = static_cast<std::int32_t>(q[0]), b = static_cast<std::int32_t>(q[3]),
                 c = static_cast<std::int32_t>(q[2]), d = static_cast<std::int32_t>(q[1]);
      // Six indices per quad: after 10 triangles quadBase is 30, so quad 2 starts at 42.
      std::int32_t* out = &buffers.triangles[quadBase + 6 * i];
      // Reversed quad a, b, c, d; cut along the shorter diagonal.
      if ((points[q[0]] - points[q[2]]).lengthSqr() <= (points[q[1]] - points[q[3]]).lengthSqr()) {
        // Cut from a to c, which are q[0] and q[2]; equal diagonals also end up here.
        const std::int32_t tris[6] = {a, b, c, a, c, d};
        std::copy(tris, tris + 6, out);
      } else {
        // Cut from b to d, which are q[3] and q[1]; both halves keep the reversed winding.
        const std::int32_t tris[6] = {a, b, d, b, c, d};
        std::copy(tris, tris + 6, out);
      }
    }
  });
  return DMesh3::fromBuffers(std::move(buffers));
}

}  // namespace morvane
