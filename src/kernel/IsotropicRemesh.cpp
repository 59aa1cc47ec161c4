#include "kernel/IsotropicRemesh.h"

#include <CGAL/Polygon_mesh_processing/remesh.h>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "kernel/AttributeTransfer.h"
#include "kernel/CgalSurfaceMesh.h"
#include "kernel/DMeshAABBTree3.h"
#include "kernel/MeshMeasures.h"
#include "kernel/MeshNormals.h"

namespace morvane {

namespace {

namespace PMP = CGAL::Polygon_mesh_processing;
using cgal::Point;
using cgal::SurfaceMesh;
using cgal::VertexIndex;

// Hands CGAL its own points back: projection is done here, in parallel, onto the original source
// rather than onto the previous pass. Passing a functor also spares CGAL building its own tree.
struct KeepPoint {
  const SurfaceMesh* mesh;
  Point operator()(VertexIndex v) const { return mesh->point(v); }
};

// Order-independent hash of the triangles' vertex triples: equal before and after a pass exactly
// when the pass split, collapsed and flipped nothing (up to hash collisions).
std::uint64_t connectivityHash(const SurfaceMesh& mesh) {
  std::uint64_t sum = 0;
  for (const auto f : mesh.faces()) {
    std::uint64_t v[3];
    int i = 0;
    for (const VertexIndex vi : mesh.vertices_around_face(mesh.halfedge(f))) v[i++] = vi.idx();
    std::sort(v, v + 3);
    std::uint64_t h = (v[0] * 0x9E3779B97F4A7C15ull) ^ (v[1] * 0xC2B2AE3D27D4EB4Full) ^ (v[2] * 0x165667B19E3779F9ull);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    sum += h ^ (h >> 29);
  }
  return sum;
}

// Parallel over the vertices of a garbage-free mesh: newPoint(v) for every interior, non-isolated
// vertex, written after all are computed.
template <class F>
void moveInteriorVertices(SurfaceMesh& mesh, const F& newPoint) {
  const int n = static_cast<int>(mesh.number_of_vertices());
  std::vector<Point> moved(static_cast<std::size_t>(n));
  std::vector<char> move(static_cast<std::size_t>(n), 0);
  tbb::parallel_for(tbb::blocked_range<int>(0, n, 512), [&](const tbb::blocked_range<int>& r) {
    for (int i = r.begin(); i < r.end(); ++i) {
      const VertexIndex v(static_cast<SurfaceMesh::size_type>(i));
      if (mesh.is_isolated(v) || mesh.is_border(v)) continue;
      moved[i] = newPoint(v);
      move[i] = 1;
    }
  });
  for (int i = 0; i < n; ++i) {
    if (move[i]) mesh.point(VertexIndex(static_cast<SurfaceMesh::size_type>(i))) = moved[i];
  }
}

void smoothUniform(SurfaceMesh& mesh, double speed) {
  moveInteriorVertices(mesh, [&](VertexIndex v) {
    Vector3d sum;
    int count = 0;
    for (const VertexIndex w : mesh.vertices_around_target(mesh.halfedge(v))) {
      sum += cgal::toVector(mesh.point(w));
      ++count;
    }
    const Vector3d p = cgal::toVector(mesh.point(v));
    return cgal::toPoint(p + (sum / count - p) * speed);
  });
}

void projectOnto(SurfaceMesh& mesh, const DMeshAABBTree3& tree) {
  moveInteriorVertices(mesh, [&](VertexIndex v) {
    const auto hit = tree.findNearestTriangle(cgal::toVector(mesh.point(v)));
    return hit ? cgal::toPoint(hit->point) : mesh.point(v);
  });
}

KernelResult<DMesh3> toDMesh(const SurfaceMesh& mesh) {
  DMesh3Buffers buffers;
  std::vector<std::int32_t> id(mesh.number_of_vertices(), -1);
  for (const VertexIndex v : mesh.vertices()) {
    if (mesh.is_isolated(v)) continue;
    id[v.idx()] = static_cast<std::int32_t>(buffers.positions.size() / 3);
    const Point& p = mesh.point(v);
    buffers.positions.insert(buffers.positions.end(), {p.x(), p.y(), p.z()});
  }
  buffers.triangles.reserve(3 * mesh.number_of_faces());
  for (const auto f : mesh.faces()) {
    for (const VertexIndex v : mesh.vertices_around_face(mesh.halfedge(f))) buffers.triangles.push_back(id[v.idx()]);
  }
  return DMesh3::fromBuffers(std::move(buffers));
}

// CGAL's passes settle with the mean edge about a tenth under their target length (collapses stop
// short of making edges over 4/3 of it), so they are given this much more than the length asked for.
constexpr double kCgalLengthBias = 1.1;

KernelStatus checkSettings(const DMesh3& source, const RemeshSettings& s) {
  const double length = s.targetEdgeLength;
  if (!(std::isfinite(length) && length > 0)) {
    return kernelError(KernelErrorCode::InvalidArgument, "remesh edge length must be above zero");
  }
  if (s.maxPasses < 0) return kernelError(KernelErrorCode::InvalidArgument, "remesh pass count below zero");
  if (s.smooth && !(s.smoothSpeed >= 0 && s.smoothSpeed <= 1)) {
    return kernelError(KernelErrorCode::InvalidArgument, "smoothing speed must lie in 0..1");
  }
  if (source.triangleCount() == 0) return kernelError(KernelErrorCode::InvalidArgument, "mesh has no triangles");
  // An equilateral triangle of side L covers sqrt(3)/4 L^2.
  const double estimate = surfaceArea(source) / (std::sqrt(3.0) / 4 * length * length);
  if (!(estimate <= static_cast<double>(s.triangleBudget))) {
    return kernelError(KernelErrorCode::BudgetExceeded,
                       "remeshing at this edge length would make about " + std::to_string(estimate) + " triangles");
  }
  if (std::max(estimate, static_cast<double>(source.triangleCount())) * s.maxPasses >
      static_cast<double>(kMaxIterativeWork)) {
    return kernelError(KernelErrorCode::BudgetExceeded, "too many remesh passes for this mesh");
  }
  return {};
}

}  // namespace

KernelResult<RemeshResult> isotropicRemesh(const DMesh3& source, const RemeshSettings& settings) {
  if (auto ok = checkSettings(source, settings); !ok) return ok.error();
  auto tree = DMeshAABBTree3::build(source);
  if (!tree) return tree.error();
  try {
    const DMesh3 compacted = source.isCompact() ? DMesh3() : source.compactCopy(MeshAttributes::none());
    auto converted = cgal::toSurfaceMesh(source.isCompact() ? source : compacted);
    if (!converted) return converted.error();
    SurfaceMesh& mesh = converted->mesh;
    // The input's boundary vertices are never moved or collapsed, so the boundary keeps its shape;
    // vertices split into boundary edges lie on it and may go again.
    auto fixed = mesh.add_property_map<VertexIndex, bool>("v:morvane_fixed", false).first;
    for (const VertexIndex v : mesh.vertices()) fixed[v] = mesh.is_border(v);
    RemeshResult result;
    while (result.passes < settings.maxPasses) {
      const std::uint64_t before = connectivityHash(mesh);
      PMP::isotropic_remeshing(mesh.faces(), kCgalLengthBias * settings.targetEdgeLength, mesh,
                               CGAL::parameters::number_of_iterations(1)
                                   .vertex_is_constrained_map(fixed)
                                   .do_project(false)
                                   .projection_functor(KeepPoint{&mesh}));
      const bool unchanged = connectivityHash(mesh) == before;
      mesh.collect_garbage();
      if (settings.smooth) smoothUniform(mesh, settings.smoothSpeed);
      if (settings.projectToSource) projectOnto(mesh, *tree);
      ++result.passes;
      if (unchanged && settings.stopWhenUnchanged) break;
    }
    auto out = toDMesh(mesh);
    if (!out) return out.error();
    result.mesh = std::move(out).value();
    if (auto ok = transferAttributes(result.mesh, *tree); !ok) return ok.error();
    if (source.hasVertexNormals()) computeVertexNormals(result.mesh);
    return result;
  } catch (const std::exception& e) {
    return kernelError(KernelErrorCode::OperationFailed, std::string("remeshing failed: ") + e.what());
  }
}

}  // namespace morvane
