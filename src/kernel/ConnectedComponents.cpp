/*
 * Groups triangles with a union-find over shared edges, then optionally copies each group into a
 * mesh of its own. findConnectedComponents joins sets in a first pass and collects them in a
 * second, which needs the joins to be finished. separateComponents builds on that result and
 * renumbers the vertices of each group.
 */
#include "kernel/ConnectedComponents.h"

#include <algorithm>
#include <numeric>

#include "kernel/MeshTopology.h"
#include "kernel/UnionFind.h"

namespace morvane {

std::vector<MeshComponent> findConnectedComponents(const DMesh3& mesh) {
  const MeshTopology topo(mesh);
  const int nt = mesh.maxTriangleId();
  std::vector<std::int32_t> parent(nt);
  // Each triangle starts as its own set; free ids do too, but they are skipped below.
  std::iota(parent.begin(), parent.end(), 0);
  const auto edges = topo.edges();
  for (int t = 0; t < nt; ++t) {
    if (!mesh.isTriangle(t)) continue;
    // Linking to the edge's t0 is enough: triangles that share an edge entry all end up in the set
    // of that t0, with no need to compare them in pairs.
    for (int e : topo.triangleEdges(t)) joinSets(parent, t, edges[e].t0);
  }
  std::vector<MeshComponent> components;
  std::vector<std::int32_t> componentOfRoot(nt, -1);
  for (int t = 0; t < nt; ++t) {
    if (!mesh.isTriangle(t)) continue;
    const int root = findRoot(parent, t);
    // Ids are visited in ascending order, so a component is created at its smallest triangle,
    // which gives the order of the list and of its triangles.
    if (componentOfRoot[root] < 0) {
      componentOfRoot[root] = static_cast<int>(components.size());
      components.push_back({{}, true});
    }
    MeshComponent& c = components[componentOfRoot[root]];
    c.triangles.push_back(t);
    for (int e : topo.triangleEdges(t)) {
      // A single edge without a second triangle makes the whole component open.
      if (edges[e].t1 < 0) c.closed = false;
    }
  }
  return components;
}

std::vector<DMesh3> separateComponents(const DMesh3& mesh) {
  std::vector<DMesh3> meshes;
  // Source vertex to vertex of the current part, -1 if not copied yet. One array serves all parts.
  std::vector<std::int32_t> map(mesh.maxVertexId(), -1);
  for (const MeshComponent& c : findConnectedComponents(mesh)) {
    DMesh3 part(mesh.attributes());
    std::vector<std::int32_t> used;
    for (int t : c.triangles) {
      Index3i tri = mesh.triangle(t);
      for (int& v : tri) {
        if (map[v] < 0) {
          map[v] = part.appendVertex(mesh.vertex(v));
          if (mesh.hasVertexNormals()) part.setVertexNormal(map[v], mesh.vertexNormal(v));
          if (mesh.hasVertexColors()) part.setVertexColor(map[v], mesh.vertexColor(v));
          if (mesh.hasVertexUVs()) part.setVertexUV(map[v], mesh.vertexUV(v));
          used.push_back(v);
        }
        v = map[v];
      }
      part.appendTriangle(tri);
    }
    // Resets only the entries this part touched, which keeps many small parts cheap. A vertex used
    // by two components is therefore copied into both.
    for (int v : used) map[v] = -1;
    meshes.push_back(std::move(part));
  }
  return meshes;
}

}  // namespace morvane
