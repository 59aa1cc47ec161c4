/*
 * Checks how a mesh is divided into connected pieces, first as lists of triangle ids and then as
 * separate compact meshes. Pieces come in the order they were appended, which the indexed
 * expectations rely on.
 */
#include <gtest/gtest.h>

#include "KernelFixtures.h"
#include "kernel/ConnectedComponents.h"
#include "kernel/MeshMeasures.h"
#include "kernel/MeshTopology.h"

namespace morvane {
namespace {

TEST(ConnectedComponents, TwoSpheresAndAnOpenPatch) {
  DMesh3 mesh = test::makeIcosphere(2, 1.0, {-3, 0, 0});
  mesh.append(test::makeGridPatch(3));
  mesh.append(test::makeIcosphere(1, 0.5, {3, 0, 0}));
  const auto components = findConnectedComponents(mesh);
  ASSERT_EQ(components.size(), 3u);
  EXPECT_TRUE(components[0].closed);
  EXPECT_FALSE(components[1].closed);
  EXPECT_TRUE(components[2].closed);
  EXPECT_EQ(components[0].triangles.size(), 320u);
  EXPECT_EQ(components[1].triangles.size(), 18u);
  EXPECT_EQ(components[2].triangles.size(), 80u);
  // Ids continue across appended meshes: 320 + 18 = 338 is the first triangle of the small sphere.
  EXPECT_EQ(components[2].triangles.front(), 338);

  const auto parts = separateComponents(mesh);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].vertexCount(), 162);
  EXPECT_EQ(parts[1].vertexCount(), 16);
  EXPECT_TRUE(parts[2].isCompact());
  EXPECT_TRUE(parts[2].hasVertexColors());
  EXPECT_TRUE(MeshTopology(parts[2]).isClosed());
  // The flat patch encloses nothing, so the two spheres account for the whole signed volume.
  EXPECT_NEAR(signedVolume(parts[0]) + signedVolume(parts[2]), signedVolume(mesh), 1e-9);
  EXPECT_GT(signedVolume(parts[2]), 0);
}

TEST(ConnectedComponents, TrianglesMeetingAtAVertexOnlyAreSeparate) {
  // Both triangles use vertex 0 but share no edge, and only a shared edge joins triangles.
  auto mesh = DMesh3::fromArrays(std::vector<Vector3d>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}},
                                 std::vector<std::int32_t>{0, 1, 2, 0, 3, 4});
  ASSERT_TRUE(mesh.ok());
  EXPECT_EQ(findConnectedComponents(*mesh).size(), 2u);
  EXPECT_TRUE(findConnectedComponents(DMesh3{}).empty());
}

}  // namespace
}  // namespace morvane
