/*
 * Builds the adjacency of a mesh as flat arrays and answers neighbour and boundary queries from
 * them. The constructor first fills the vertex-to-triangle lists, then uses them to find the sides
 * that share each vertex pair, numbers one edge per pair, and copies the ids to the remaining
 * sides. Each stage reads arrays completed by the stage before, so their order matters. Sides are
 * addressed as 3 * triangle + side throughout. The queries afterwards only read these arrays, the
 * neighbour query also the mesh itself.
 */
#include "kernel/MeshTopology.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <unordered_map>

namespace morvane {
namespace {

constexpr int kGrain = 1 << 12;

enum class SideKind : std::uint8_t { Boundary, Manifold, NonManifold };

}  // namespace

MeshTopology::MeshTopology(const DMesh3& mesh) : mesh_(&mesh) {
  const int nv = mesh.maxVertexId();
  const int nt = mesh.maxTriangleId();

  // Vertex -> triangle lists, ascending; a triangle that names a vertex twice is listed once.
  // Counted and filled in parallel, then each (short) list sorted.
  vertexStart_.assign(nv + 1, 0);
  // Visiting a repeated corner once keeps a triangle from appearing twice in a vertex's list,
  // which would make the edge search below count its sides twice.
  auto distinctCorners = [&](int t, auto&& visit) {
    const Index3i tri = mesh.triangle(t);
    visit(tri[0]);
    if (tri[1] != tri[0]) visit(tri[1]);
    if (tri[2] != tri[0] && tri[2] != tri[1]) visit(tri[2]);
  };
  // Returns the value before the increment, so threads filling the same vertex's list each get a
  // different slot. Relaxed order is enough because only the counter itself is contended.
  auto bump = [](std::int32_t& x) { return std::atomic_ref<std::int32_t>(x).fetch_add(1, std::memory_order_relaxed); };
  tbb::parallel_for(tbb::blocked_range<int>(0, nt, kGrain), [&](const tbb::blocked_range<int>& r) {
    for (int t = r.begin(); t < r.end(); ++t) {
      if (mesh.isTriangle(t)) distinctCorners(t, [&](int v) { bump(vertexStart_[v + 1]); });
    }
  });
  // Counts were stored one place up, so the running sum turns them into start offsets: counts 2,
  // 0, 3 give 0, 2, 2, 5, and vertex 1 gets an empty range.
  for (int v = 0; v < nv; ++v) vertexStart_[v + 1] += vertexStart_[v];
  vertexTriangles_.resize(vertexStart_[nv]);
  {
    // The fill advances a copy, because vertexStart_ must keep the list starts.
    std::vector<std::int32_t> cursor(vertexStart_.begin(), vertexStart_.end() - 1);
    tbb::parallel_for(tbb::blocked_range<int>(0, nt, kGrain), [&](const tbb::blocked_range<int>& r) {
      for (int t = r.begin(); t < r.end(); ++t) {
        if (mesh.isTriangle(t)) distinctCorners(t, [&](int v) { vertexTriangles_[bump(cursor[v])] = t; });
      }
    });
    // The fill order depends on thread scheduling; sorting makes the lists the same on every run.
    tbb::parallel_for(tbb::blocked_range<int>(0, nv, kGrain), [&](const tbb::blocked_range<int>& r) {
      for (int v = r.begin(); v < r.end(); ++v) {
        std::sort(vertexTriangles_.begin() + vertexStart_[v], vertexTriangles_.begin() + vertexStart_[v + 1]);
      }
    });
  }

  // For every triangle side: the side that owns its edge (the smallest (triangle, side) using the
  // same vertex pair), what kind of edge it is, and for a manifold edge the triangle across.
  const std::size_t sides = 3 * static_cast<std::size_t>(nt);
  std::vector<std::int32_t> owner(sides, -1);
  std::vector<std::int32_t> across(sides, -1);
  std::vector<SideKind> kind(sides, SideKind::Boundary);
  std::vector<std::int32_t> ownedCount(nt + 1, 0);
  // Each task writes only the entries of its own triangles, so no atomics are needed here.
  tbb::parallel_for(tbb::blocked_range<int>(0, nt, kGrain), [&](const tbb::blocked_range<int>& r) {
    for (int t = r.begin(); t < r.end(); ++t) {
      if (!mesh.isTriangle(t)) continue;
      const Index3i tri = mesh.triangle(t);
      for (int i = 0; i < 3; ++i) {
        const int self = 3 * t + i;
        const int a = tri[i], b = tri[(i + 1) % 3];
        // A degenerate side owns an edge of its own and is not matched against others.
        if (a == b) {
          owner[self] = self;
          kind[self] = SideKind::NonManifold;
          ++ownedCount[t + 1];
          continue;
        }
        int count = 0, first = self, other = -1;
        bool sameDirection = false;
        // Every triangle on the edge is in both end vertices' lists: search the shorter.
        const auto candidates = vertexTriangles(a).size() <= vertexTriangles(b).size() ? vertexTriangles(a) : vertexTriangles(b);
        // The search meets the side itself too, so a boundary side ends with count 1.
        for (int s : candidates) {
          const Index3i st = mesh.triangle(s);
          for (int j = 0; j < 3; ++j) {
            const int sa = st[j], sb = st[(j + 1) % 3];
            const bool same = sa == a && sb == b;
            if (!same && !(sa == b && sb == a)) continue;
            ++count;
            first = std::min(first, 3 * s + j);
            if (3 * s + j != self) {
              other = s;
              sameDirection = same;
            }
          }
        }
        // All sides of a pair compute the same minimum and so agree on the owner. If sides 7 and
        // 15 share a pair, both get 7, and triangle 2 counts the edge.
        owner[self] = first;
        if (count == 2 && !sameDirection) {
          kind[self] = SideKind::Manifold;
          across[self] = other;
        } else if (count >= 2) {
          kind[self] = SideKind::NonManifold;
        }
        if (first == self) ++ownedCount[t + 1];
      }
    }
  });
  // Afterwards ownedCount[t] is the first edge id of triangle t, which lets the next loop number
  // edges in parallel.
  for (int t = 0; t < nt; ++t) ownedCount[t + 1] += ownedCount[t];

  // Edge ids follow the owners in triangle order, so they are the same for any thread count.
  edges_.resize(ownedCount[nt]);
  triangleEdges_.assign(sides, -1);
  tbb::parallel_for(tbb::blocked_range<int>(0, nt, kGrain), [&](const tbb::blocked_range<int>& r) {
    for (int t = r.begin(); t < r.end(); ++t) {
      if (!mesh.isTriangle(t)) continue;
      const Index3i tri = mesh.triangle(t);
      int id = ownedCount[t];
      for (int i = 0; i < 3; ++i) {
        const int self = 3 * t + i;
        if (owner[self] != self) continue;
        MeshEdge& e = edges_[id];
        e.a = tri[i];
        e.b = tri[(i + 1) % 3];
        e.t0 = t;
        e.t1 = across[self];
        e.nonManifold = kind[self] == SideKind::NonManifold;
        triangleEdges_[self] = id++;
      }
    }
  });
  // Needs the finished loop above: owners already have their ids, and only the other sides are
  // written here, so reads and writes never overlap.
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, sides, 3 * kGrain), [&](const tbb::blocked_range<std::size_t>& r) {
    for (std::size_t s = r.begin(); s < r.end(); ++s) {
      if (owner[s] >= 0 && owner[s] != static_cast<std::int32_t>(s)) triangleEdges_[s] = triangleEdges_[owner[s]];
    }
  });
  for (const MeshEdge& e : edges_) {
    if (e.nonManifold) ++nonManifoldEdges_;
    else if (e.t1 < 0) ++boundaryEdges_;
  }
}

std::vector<std::int32_t> MeshTopology::vertexNeighbours(int v) const {
  std::vector<std::int32_t> out;
  for (int t : vertexTriangles(v)) {
    for (int u : mesh_->triangle(t)) {
      if (u != v) out.push_back(u);
    }
  }
  // A neighbour reached through several triangles was added once for each; sorting brings the
  // copies together for unique.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<std::vector<std::int32_t>> MeshTopology::boundaryLoops() const {
  std::unordered_multimap<std::int32_t, std::int32_t> outgoing;  // start vertex -> boundary edge id
  for (int e = 0; e < static_cast<int>(edges_.size()); ++e) {
    if (edges_[e].isBoundary()) outgoing.emplace(edges_[e].a, e);
  }
  std::vector<std::uint8_t> used(edges_.size(), 0);
  std::vector<std::vector<std::int32_t>> loops;
  for (int start = 0; start < static_cast<int>(edges_.size()); ++start) {
    if (!edges_[start].isBoundary() || used[start]) continue;
    std::vector<std::int32_t> loop;
    int e = start;
    while (e >= 0) {
      used[e] = 1;
      loop.push_back(edges_[e].a);
      const int at = edges_[e].b;
      // Back at the start vertex the loop is complete, even if other unused edges leave it; those
      // begin loops of their own later.
      if (at == edges_[start].a) break;
      e = -1;
      auto [begin, end] = outgoing.equal_range(at);
      for (auto it = begin; it != end; ++it) {
        // Skipping used edges guarantees that the walk ends. If none is left, e stays -1 and the
        // chain stops here.
        if (!used[it->second]) {
          e = it->second;
          break;
        }
      }
    }
    loops.push_back(std::move(loop));
  }
  return loops;
}

}  // namespace morvane
