/*
 * Builds the edge and neighbour tables of small meshes and checks them against counts known from
 * the shape. The regular meshes cover closed and open surfaces; the hand-made one covers an edge
 * with three triangles and a triangle with a repeated corner.
 */
#include <gtest/gtest.h>

#include "KernelFixtures.h"
#include "kernel/MeshTopology.h"

namespace morvane {
namespace {

TEST(MeshTopology, ClosedSphereAndOpenPatch) {
  const DMesh3 sphere = test::makeIcosphere(2);
  const MeshTopology closed(sphere);
  EXPECT_TRUE(closed.isClosed());
  // Euler: E = 3F / 2 on a closed triangle mesh.
  EXPECT_EQ(static_cast<int>(closed.edges().size()), 3 * sphere.triangleCount() / 2);
  for (int t = 0; t < sphere.maxTriangleId(); ++t) {
    const Index3i tri = sphere.triangle(t);
    const auto te = closed.triangleEdges(t);
    for (int i = 0; i < 3; ++i) {
      const MeshEdge& e = closed.edges()[te[i]];
      // Side i runs from corner i to the next one, but the shared edge record may store its ends
      // in either order.
      EXPECT_TRUE((e.a == tri[i] && e.b == tri[(i + 1) % 3]) || (e.b == tri[i] && e.a == tri[(i + 1) % 3]));
      EXPECT_TRUE(e.t0 == t || e.t1 == t);
      EXPECT_LT(e.t0, e.t1);
    }
  }
  EXPECT_EQ(closed.vertexNeighbours(0).size(), 5u);  // an icosahedron corner
  EXPECT_TRUE(closed.boundaryLoops().empty());

  const DMesh3 patch = test::makeGridPatch(4);
  const MeshTopology open(patch);
  EXPECT_FALSE(open.isClosed());
  EXPECT_EQ(open.boundaryEdgeCount(), 16);
  const auto loops = open.boundaryLoops();
  ASSERT_EQ(loops.size(), 1u);
  EXPECT_EQ(loops[0].size(), 16u);
  EXPECT_EQ(open.vertexTriangles(0).size(), 1u);
  // With five vertices per row, vertex 6 is an inner one, while vertex 0 above is a corner of the
  // patch.
  EXPECT_EQ(open.vertexTriangles(6).size(), 6u);
}

TEST(MeshTopology, NonManifoldAndDegenerateSides) {
  // Three triangles on edge 0-1 and one with a repeated corner.
  auto mesh = DMesh3::fromArrays(std::vector<Vector3d>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}},
                                 std::vector<std::int32_t>{0, 1, 2, 1, 0, 3, 0, 1, 4, 2, 2, 4});
  ASSERT_TRUE(mesh.ok());
  const MeshTopology topo(*mesh);
  EXPECT_FALSE(topo.isClosed());
  const MeshEdge& shared = topo.edges()[topo.triangleEdges(0)[0]];
  EXPECT_TRUE(shared.nonManifold);
  // Triangle 1 runs along the edge from 1 to 0, yet must find the same record.
  EXPECT_EQ(topo.triangleEdges(1)[0], topo.triangleEdges(0)[0]);
  EXPECT_EQ(topo.triangleEdges(2)[0], topo.triangleEdges(0)[0]);
  EXPECT_TRUE(topo.edges()[topo.triangleEdges(3)[0]].nonManifold);  // side 2-2
  EXPECT_EQ(topo.vertexTriangles(2).size(), 2u);                     // triangle 3 listed once
  // Edges 0-1 and 2-2; edge 2-4, which triangle 3 uses twice, is not counted.
  EXPECT_EQ(topo.nonManifoldEdgeCount(), 2);
}

}  // namespace
}  // namespace morvane
