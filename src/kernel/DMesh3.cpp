/*
 * Stores a triangle mesh in flat arrays indexed by stable ids, with a reference count per vertex
 * that says how many triangle corners use it. Removing an element only marks its slot, with a
 * count of -1 for a vertex and corners of -1 for a triangle, so other ids stay valid until
 * compactCopy renumbers them. Bulk input passes through fromBuffers, which checks it before
 * building; the editing methods rely on asserts instead. checkValidity recounts everything to
 * confirm that the arrays, counts and flags agree.
 */
#include "kernel/DMesh3.h"

#include <tbb/parallel_for.h>
#include <tbb/parallel_reduce.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <utility>

#include "kernel/KernelLimits.h"

namespace morvane {
namespace {

// Elements per parallel chunk; smaller arrays are not worth splitting.
constexpr std::size_t kGrain = 1 << 14;

template <class T>
std::vector<T> flatten(std::span<const T> items) {
  return {items.begin(), items.end()};
}

// An attribute array is either absent (0 values) or complete, which is why the message offers two
// lengths.
KernelError lengthError(const char* what, std::size_t got, std::size_t want) {
  return kernelError(KernelErrorCode::LengthMismatch, std::string(what) + " array holds " + std::to_string(got) +
                                                          " values, expected 0 or " + std::to_string(want));
}

}  // namespace

// Sets only the flags. The arrays are still empty, which matches a mesh without vertices, and
// appendVertex then grows the enabled ones.
DMesh3::DMesh3(MeshAttributes attributes)
    : hasNormals_(attributes.normals), hasColors_(attributes.colors), hasUVs_(attributes.uvs) {}

// Flattens the vectors into DMesh3Buffers and leaves the triangle, finiteness and index checks to
// fromBuffers.
KernelResult<DMesh3> DMesh3::fromArrays(std::span<const Vector3d> positions, std::span<const std::int32_t> triangles,
                                        std::span<const Vector3f> normals, std::span<const Vector3f> colors,
                                        std::span<const Vector2f> uvs) {
  const std::size_t n = positions.size();
  // Lengths are checked here in vertices, so the message counts vectors; fromBuffers counts single
  // floats.
  if (!normals.empty() && normals.size() != n) return lengthError("normal", normals.size(), n);
  if (!colors.empty() && colors.size() != n) return lengthError("colour", colors.size(), n);
  if (!uvs.empty() && uvs.size() != n) return lengthError("uv", uvs.size(), n);
  // Checked before the buffers are allocated, so an oversized input fails without a large
  // allocation.
  if (static_cast<std::int64_t>(n) > kMaxMeshElements) {
    return kernelError(KernelErrorCode::BudgetExceeded, "too many vertices");
  }
  DMesh3Buffers buffers;
  buffers.positions.resize(3 * n);
  for (std::size_t i = 0; i < n; ++i) {
    buffers.positions[3 * i] = positions[i].x;
    buffers.positions[3 * i + 1] = positions[i].y;
    buffers.positions[3 * i + 2] = positions[i].z;
  }
  auto flat3 = [](std::span<const Vector3f> a) {
    std::vector<float> out(3 * a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      out[3 * i] = a[i].x;
      out[3 * i + 1] = a[i].y;
      out[3 * i + 2] = a[i].z;
    }
    return out;
  };
  buffers.normals = flat3(normals);
  buffers.colors = flat3(colors);
  buffers.uvs.resize(2 * uvs.size());
  for (std::size_t i = 0; i < uvs.size(); ++i) {
    buffers.uvs[2 * i] = uvs[i].x;
    buffers.uvs[2 * i + 1] = uvs[i].y;
  }
  buffers.triangles = flatten(triangles);
  return fromBuffers(std::move(buffers));
}

// Takes the buffers by value and moves them into the mesh, so a caller that passes an rvalue
// avoids a copy. The checks run from cheap length tests to scans of the contents, and no mesh is
// built until they have passed.
KernelResult<DMesh3> DMesh3::fromBuffers(DMesh3Buffers buffers) {
  if (buffers.positions.size() % 3 != 0) {
    return kernelError(KernelErrorCode::LengthMismatch, "position array is not a whole number of 3-vectors");
  }
  if (buffers.triangles.size() % 3 != 0) {
    return kernelError(KernelErrorCode::LengthMismatch, "triangle array is not a whole number of triangles");
  }
  const std::size_t n = buffers.positions.size() / 3;
  const std::size_t m = buffers.triangles.size() / 3;
  // Vertex ids and counts are kept as int, so the limit is tested before the narrowing casts
  // below.
  if (static_cast<std::int64_t>(n) > kMaxMeshElements || static_cast<std::int64_t>(m) > kMaxMeshElements) {
    return kernelError(KernelErrorCode::BudgetExceeded, "mesh has too many vertices or triangles");
  }
  if (!buffers.normals.empty() && buffers.normals.size() != 3 * n) return lengthError("normal", buffers.normals.size(), 3 * n);
  if (!buffers.colors.empty() && buffers.colors.size() != 3 * n) return lengthError("colour", buffers.colors.size(), 3 * n);
  if (!buffers.uvs.empty() && buffers.uvs.size() != 2 * n) return lengthError("uv", buffers.uvs.size(), 2 * n);

  const auto& pos = buffers.positions;
  // Each chunk stops at its first non-finite value. An empty array yields the starting value true.
  const bool finite = tbb::parallel_reduce(
      tbb::blocked_range<std::size_t>(0, pos.size(), kGrain), true,
      [&](const tbb::blocked_range<std::size_t>& r, bool ok) {
        for (std::size_t i = r.begin(); ok && i < r.end(); ++i) ok = std::isfinite(pos[i]);
        return ok;
      },
      [](bool a, bool b) { return a && b; });
  if (!finite) return kernelError(KernelErrorCode::InvalidArgument, "a vertex position is not finite");

  // First bad index (smallest position in the array), so the message is the same for any thread count.
  const auto& tri = buffers.triangles;
  // tri.size() stands for "none found" and is the neutral value for the minimum.
  const std::size_t bad = tbb::parallel_reduce(
      tbb::blocked_range<std::size_t>(0, tri.size(), kGrain), tri.size(),
      [&](const tbb::blocked_range<std::size_t>& r, std::size_t first) {
        // The bound i < first skips entries beyond a bad one already found by this reduction.
        for (std::size_t i = r.begin(); i < r.end() && i < first; ++i) {
          // The sign is tested first, because a negative index cast to size_t would turn into a
          // huge number.
          if (tri[i] < 0 || static_cast<std::size_t>(tri[i]) >= n) return i;
        }
        return first;
      },
      [](std::size_t a, std::size_t b) { return std::min(a, b); });
  if (bad != tri.size()) {
    // The array position divided by 3 is the triangle: position 7 belongs to triangle 2.
    return kernelError(KernelErrorCode::IndexOutOfRange, "triangle " + std::to_string(bad / 3) + " names vertex " +
                                                             std::to_string(tri[bad]) + " of " + std::to_string(n));
  }

  DMesh3 mesh;
  // An empty attribute array means the attribute is off. The flags are set before the moves, which
  // empty the buffers.
  mesh.hasNormals_ = !buffers.normals.empty();
  mesh.hasColors_ = !buffers.colors.empty();
  mesh.hasUVs_ = !buffers.uvs.empty();
  mesh.vertices_ = std::move(buffers.positions);
  mesh.normals_ = std::move(buffers.normals);
  mesh.colors_ = std::move(buffers.colors);
  mesh.uvs_ = std::move(buffers.uvs);
  mesh.triangles_ = std::move(buffers.triangles);
  mesh.refCounts_.assign(n, 0);
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, mesh.triangles_.size(), kGrain),
                    [&](const tbb::blocked_range<std::size_t>& r) {
                      for (std::size_t i = r.begin(); i < r.end(); ++i) {
                        // Triangles in different chunks can share a vertex, so the increments must
                        // be atomic. Relaxed order suffices, since only the totals matter and they
                        // are read after the loop has finished.
                        std::atomic_ref<std::int32_t>(mesh.refCounts_[mesh.triangles_[i]])
                            .fetch_add(1, std::memory_order_relaxed);
                      }
                    });
  // Freshly loaded meshes have no free slots, so the live counts equal the array lengths.
  mesh.vertexCount_ = static_cast<int>(n);
  mesh.triangleCount_ = static_cast<int>(m);
  return mesh;
}

// Gives every slot the initial value, free ones included. Calling it on a mesh that already has
// normals overwrites them.
void DMesh3::enableVertexNormals(Vector3f initial) {
  hasNormals_ = true;
  normals_.resize(3 * refCounts_.size());
  for (int v = 0; v < maxVertexId(); ++v) write3(normals_, v, initial);
}

void DMesh3::enableVertexColors(Vector3f initial) {
  hasColors_ = true;
  colors_.resize(3 * refCounts_.size());
  for (int v = 0; v < maxVertexId(); ++v) write3(colors_, v, initial);
}

void DMesh3::enableVertexUVs(Vector2f initial) {
  hasUVs_ = true;
  // Sized by refCounts_, which has one entry per vertex slot, so the length matches what
  // checkValidity expects.
  uvs_.resize(2 * refCounts_.size());
  for (int v = 0; v < maxVertexId(); ++v) setVertexUV(v, initial);
}

// Flag and storage change together: checkValidity requires an empty array when the flag is off.
void DMesh3::discardVertexNormals() {
  hasNormals_ = false;
  normals_ = std::vector<float>();  // {} would keep the memory
}

void DMesh3::discardVertexColors() {
  hasColors_ = false;
  colors_ = std::vector<float>();
}

void DMesh3::discardVertexUVs() {
  hasUVs_ = false;
  uvs_ = std::vector<float>();
}

// Moves the vertex only; stored normals are not recomputed.
void DMesh3::setVertex(int v, const Vector3d& p) {
  assert(isVertex(v));
  vertices_[3 * v] = p.x;
  vertices_[3 * v + 1] = p.y;
  vertices_[3 * v + 2] = p.z;
}

// Has no check of its own: uvs must be enabled and v within the id range.
void DMesh3::setVertexUV(int v, const Vector2f& uv) {
  uvs_[2 * v] = uv.x;
  uvs_[2 * v + 1] = uv.y;
}

// Shared writer for the normal and colour arrays, three floats per vertex.
void DMesh3::write3(std::vector<float>& a, int v, const Vector3f& x) {
  a[3 * v] = x.x;
  a[3 * v + 1] = x.y;
  a[3 * v + 2] = x.z;
}

// The new id is the end of the array; freed slots are not reused. Enabled attributes get defaults
// (zero normal, white, zero uv), so their arrays keep pace with the positions.
int DMesh3::appendVertex(const Vector3d& p) {
  assert(maxVertexId() < kMaxMeshElements);
  const int v = maxVertexId();
  vertices_.insert(vertices_.end(), {p.x, p.y, p.z});
  if (hasNormals_) normals_.insert(normals_.end(), {0.f, 0.f, 0.f});
  if (hasColors_) colors_.insert(colors_.end(), {1.f, 1.f, 1.f});
  if (hasUVs_) uvs_.insert(uvs_.end(), {0.f, 0.f});
  // Starts at 0, meaning live but unused, so removeUnreferencedVertices would take the vertex away
  // until a triangle names it.
  refCounts_.push_back(0);
  ++vertexCount_;
  return v;
}

// The corners must be live vertices; only the asserts check this.
int DMesh3::appendTriangle(const Index3i& tri) {
  assert(isVertex(tri[0]) && isVertex(tri[1]) && isVertex(tri[2]));
  assert(maxTriangleId() < kMaxMeshElements);
  const int t = maxTriangleId();
  triangles_.insert(triangles_.end(), tri.begin(), tri.end());
  // Counts corners, not triangles, so a triangle that names a vertex twice adds 2 to it.
  for (int v : tri) ++refCounts_[v];
  ++triangleCount_;
  return t;
}

// Replaces the corners and keeps the id. Vertices that lose their last triangle stay live with a
// count of 0.
void DMesh3::setTriangle(int t, const Index3i& tri) {
  assert(isTriangle(t));
  assert(isVertex(tri[0]) && isVertex(tri[1]) && isVertex(tri[2]));
  for (int i = 0; i < 3; ++i) {
    // The old corner has to be released before its entry is overwritten two lines down, or the
    // wrong count would drop.
    --refCounts_[triangles_[3 * t + i]];
    ++refCounts_[tri[i]];
    triangles_[3 * t + i] = tri[i];
  }
}

// The slot remains with corners of -1, so maxTriangleId() does not shrink and loops over ids must
// test isTriangle. The vertices are kept even when nothing uses them any more.
void DMesh3::removeTriangle(int t) {
  assert(isTriangle(t));
  for (int i = 0; i < 3; ++i) {
    --refCounts_[triangles_[3 * t + i]];
    triangles_[3 * t + i] = -1;
  }
  --triangleCount_;
}

// Triangles that use the vertex have to be removed first, as its count must be 0. Position and
// attributes stay in the arrays until a compact copy leaves them out.
void DMesh3::removeVertex(int v) {
  assert(isVertex(v) && refCounts_[v] == 0);
  refCounts_[v] = -1;
  --vertexCount_;
}

// Removing a vertex changes no other count, so a single pass finds them all.
int DMesh3::removeUnreferencedVertices() {
  int removed = 0;
  for (int v = 0; v < maxVertexId(); ++v) {
    if (refCounts_[v] == 0) {
      removeVertex(v);
      ++removed;
    }
  }
  return removed;
}

// Takes total numbers, not additional ones. Attributes that are off get no memory.
void DMesh3::reserve(int vertices, int triangles) {
  vertices_.reserve(3 * static_cast<std::size_t>(vertices));
  if (hasNormals_) normals_.reserve(3 * static_cast<std::size_t>(vertices));
  if (hasColors_) colors_.reserve(3 * static_cast<std::size_t>(vertices));
  if (hasUVs_) uvs_.reserve(2 * static_cast<std::size_t>(vertices));
  refCounts_.reserve(vertices);
  triangles_.reserve(3 * static_cast<std::size_t>(triangles));
}

// Copies the live elements of other to the end of this mesh and returns the new id for each old
// vertex id, -1 for free ones.
std::vector<std::int32_t> DMesh3::append(const DMesh3& other) {
  std::vector<std::int32_t> map(other.maxVertexId(), -1);
  reserve(maxVertexId() + other.vertexCount(), maxTriangleId() + other.triangleCount());
  for (int v = 0; v < other.maxVertexId(); ++v) {
    if (!other.isVertex(v)) continue;
    const int nv = appendVertex(other.vertex(v));
    // An attribute is copied only if both meshes have it. If only this mesh does, the default from
    // appendVertex remains; if only other does, it is dropped.
    if (hasNormals_ && other.hasNormals_) setVertexNormal(nv, other.vertexNormal(v));
    if (hasColors_ && other.hasColors_) setVertexColor(nv, other.vertexColor(v));
    if (hasUVs_ && other.hasUVs_) setVertexUV(nv, other.vertexUV(v));
    map[v] = nv;
  }
  for (int t = 0; t < other.maxTriangleId(); ++t) {
    if (!other.isTriangle(t)) continue;
    const Index3i tri = other.triangle(t);
    // Corners of live triangles are live vertices, so their map entries were set in the loop
    // above.
    appendTriangle({map[tri[0]], map[tri[1]], map[tri[2]]});
  }
  return map;
}

// Swapping the last two corners flips the winding: (0, 1, 2) becomes (0, 2, 1). Normals are
// negated so that they keep agreeing with the faces.
void DMesh3::reverseOrientation() {
  for (int t = 0; t < maxTriangleId(); ++t) {
    if (isTriangle(t)) std::swap(triangles_[3 * t + 1], triangles_[3 * t + 2]);
  }
  for (float& x : normals_) x = -x;
}

// Covers live vertices, including those without triangles. With no live vertex the box stays
// empty.
AxisAlignedBox3d DMesh3::bounds() const {
  AxisAlignedBox3d box;
  for (int v = 0; v < maxVertexId(); ++v) {
    if (isVertex(v)) box.contain(vertex(v));
  }
  return box;
}

// Renumbers in two steps: a serial pass hands out the new ids, then parallel loops copy the data
// to places known in advance. The source mesh is not changed.
DMesh3 DMesh3::compactCopy(MeshAttributes keep, CompactMaps* maps) const {
  CompactMaps local;
  // The maps are needed for the copy itself, so a local pair stands in when the caller wants none.
  CompactMaps& m = maps ? *maps : local;
  m.vertices.assign(maxVertexId(), -1);
  m.triangles.assign(maxTriangleId(), -1);
  int nv = 0, nt = 0;
  for (int v = 0; v < maxVertexId(); ++v) {
    // New ids keep the old order: if 0, 2 and 3 are live, they become 0, 1 and 2, and vertices[1]
    // stays -1.
    if (isVertex(v)) m.vertices[v] = nv++;
  }
  for (int t = 0; t < maxTriangleId(); ++t) {
    if (isTriangle(t)) m.triangles[t] = nt++;
  }
  // Asking to keep an attribute the source lacks does not create it.
  DMesh3 out(MeshAttributes{keep.normals && hasNormals_, keep.colors && hasColors_, keep.uvs && hasUVs_});
  out.vertices_.resize(3 * static_cast<std::size_t>(nv));
  if (out.hasNormals_) out.normals_.resize(3 * static_cast<std::size_t>(nv));
  if (out.hasColors_) out.colors_.resize(3 * static_cast<std::size_t>(nv));
  if (out.hasUVs_) out.uvs_.resize(2 * static_cast<std::size_t>(nv));
  out.refCounts_.resize(nv);
  out.triangles_.resize(3 * static_cast<std::size_t>(nt));
  // Each live vertex has its own target slot, so the chunks never write to the same place and need
  // no locking.
  tbb::parallel_for(tbb::blocked_range<int>(0, maxVertexId(), kGrain), [&](const tbb::blocked_range<int>& r) {
    for (int v = r.begin(); v < r.end(); ++v) {
      const int o = m.vertices[v];
      if (o < 0) continue;
      for (int c = 0; c < 3; ++c) out.vertices_[3 * o + c] = vertices_[3 * v + c];
      if (out.hasNormals_) write3(out.normals_, o, vertexNormal(v));
      if (out.hasColors_) write3(out.colors_, o, vertexColor(v));
      if (out.hasUVs_) out.setVertexUV(o, vertexUV(v));
      // The counts can be copied as they are, because each live triangle is carried over with the
      // same corners.
      out.refCounts_[o] = refCounts_[v];
    }
  });
  tbb::parallel_for(tbb::blocked_range<int>(0, maxTriangleId(), kGrain), [&](const tbb::blocked_range<int>& r) {
    for (int t = r.begin(); t < r.end(); ++t) {
      const int o = m.triangles[t];
      if (o < 0) continue;
      // Corners go through the vertex map, which is complete by now.
      for (int c = 0; c < 3; ++c) out.triangles_[3 * o + c] = m.vertices[triangles_[3 * t + c]];
    }
  });
  out.vertexCount_ = nv;
  out.triangleCount_ = nt;
  return out;
}

// Returns the first inconsistency found. Storage lengths come first, since the later loops index
// by them.
KernelStatus DMesh3::checkValidity() const {
  const std::size_t n = refCounts_.size();
  if (vertices_.size() != 3 * n) return kernelError(KernelErrorCode::LengthMismatch, "position storage length");
  // The expected length is 0 when the attribute is off, so leftover data is reported as well as
  // missing data.
  if ((hasNormals_ ? 3 * n : 0) != normals_.size()) return kernelError(KernelErrorCode::LengthMismatch, "normal storage length");
  if ((hasColors_ ? 3 * n : 0) != colors_.size()) return kernelError(KernelErrorCode::LengthMismatch, "colour storage length");
  if ((hasUVs_ ? 2 * n : 0) != uvs_.size()) return kernelError(KernelErrorCode::LengthMismatch, "uv storage length");
  if (triangles_.size() % 3 != 0) return kernelError(KernelErrorCode::LengthMismatch, "triangle storage length");
  // An independent recount from the triangles, compared with the stored counts further down.
  std::vector<std::int32_t> counts(n, 0);
  int liveTriangles = 0;
  for (int t = 0; t < maxTriangleId(); ++t) {
    const Index3i tri = triangle(t);
    if (tri[0] < 0) {
      // A freed triangle must have -1 in each corner, as removeTriangle leaves it.
      if (tri[1] != -1 || tri[2] != -1) return kernelError(KernelErrorCode::IndexOutOfRange, "half-freed triangle");
      continue;
    }
    ++liveTriangles;
    for (int v : tri) {
      if (!isVertex(v)) {
        return kernelError(KernelErrorCode::IndexOutOfRange, "triangle " + std::to_string(t) + " uses a free vertex");
      }
      ++counts[v];
    }
  }
  int liveVertices = 0;
  for (std::size_t v = 0; v < n; ++v) {
    // A free vertex needs no comparison, because a triangle using it has already been reported
    // above.
    if (refCounts_[v] < 0) continue;
    ++liveVertices;
    if (refCounts_[v] != counts[v]) return kernelError(KernelErrorCode::OperationFailed, "vertex reference count");
  }
  // Catches an append or removal that changed the arrays but not the running totals.
  if (liveVertices != vertexCount_ || liveTriangles != triangleCount_) {
    return kernelError(KernelErrorCode::OperationFailed, "live element counts");
  }
  return {};
}

}  // namespace morvane
