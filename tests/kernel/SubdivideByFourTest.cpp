/*
 * Splits triangles into four at their edge midpoints and checks counts, ordering and interpolated
 * attributes. New vertices are appended after the old ones, one per edge, so neighbouring
 * triangles share them and a closed mesh stays closed. A mesh with removed triangles must come out
 * compact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "KernelFixtures.h"
#include "kernel/MeshMeasures.h"
#include "kernel/MeshTopology.h"
#include "kernel/SubdivideByFour.h"

namespace morvane {
namespace {

TEST(SubdivideByFour, ClosedMeshStaysClosedWithFourTimesTheTriangles) {
  DMesh3 mesh = test::makeIcosphere(2);
  const int nv = mesh.vertexCount(), nt = mesh.triangleCount();
  const double volume = signedVolume(mesh);
  ASSERT_TRUE(subdivideByFour(mesh).ok());
  EXPECT_EQ(mesh.triangleCount(), 4 * nt);
  // One new vertex per edge, and a closed mesh has 3 / 2 edges per triangle: 162 + 480 = 642.
  EXPECT_EQ(mesh.vertexCount(), nv + 3 * nt / 2);
  EXPECT_TRUE(MeshTopology(mesh).isClosed());
  EXPECT_NEAR(signedVolume(mesh), volume, 1e-12);  // midpoints lie on the old faces
  EXPECT_EQ(mesh.attributes(), MeshAttributes::all());
}

TEST(SubdivideByFour, OrderAndAttributesOfMidpoints) {
  const std::vector<Vector3d> p = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}};
  const std::vector<Vector3f> n = {{0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}};
  const std::vector<Vector3f> c = {{0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}};
  const std::vector<Vector2f> uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  auto one = DMesh3::fromArrays(std::span(p).first(3), std::vector<std::int32_t>{0, 1, 2}, std::span(n).first(3),
                                std::span(c).first(3), std::span(uv).first(3));
  ASSERT_TRUE(one.ok());
  ASSERT_TRUE(subdivideByFour(*one).ok());
  EXPECT_EQ(one->vertexCount(), 6);  // corners, then midpoints of 0-1, 1-2, 2-0
  EXPECT_EQ(one->vertex(3), (Vector3d{1, 0, 0}));
  EXPECT_EQ(one->vertex(4), (Vector3d{1, 1, 0}));
  EXPECT_EQ(one->vertex(5), (Vector3d{0, 1, 0}));
  // Three corner triangles come first, each starting at its old corner, then the middle one; all
  // keep the original winding.
  const std::vector<std::int32_t> expected = {0, 3, 5, 1, 4, 3, 2, 5, 4, 3, 4, 5};
  EXPECT_TRUE(std::ranges::equal(one->triangleBuffer(), expected));
  EXPECT_EQ(one->vertexNormal(3), (Vector3f{0, 0, 0}));  // opposite normals cancel
  // The normals (0, 1, 0) and (0, 0, 1) are averaged and brought back to unit length; colours and
  // uvs are averaged only.
  EXPECT_NEAR(one->vertexNormal(5).y, std::sqrt(0.5), 1e-6);
  EXPECT_EQ(one->vertexColor(3), (Vector3f{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(one->vertexUV(4), (Vector2f{0.5f, 0.5f}));

  auto two = DMesh3::fromArrays(p, std::vector<std::int32_t>{0, 1, 2, 2, 1, 3});
  ASSERT_TRUE(two.ok());
  ASSERT_TRUE(subdivideByFour(*two).ok());
  // Four corners and five distinct edges; a midpoint per triangle side would give ten.
  EXPECT_EQ(two->vertexCount(), 9);  // the shared edge gets one midpoint
  // The input carried no colours, and subdivision must not add any.
  EXPECT_FALSE(two->hasVertexColors());
}

TEST(SubdivideByFour, CompactsFreeSlotsFirst) {
  DMesh3 mesh = test::makeIcosphere(1);
  mesh.removeTriangle(0);
  mesh.removeTriangle(5);
  ASSERT_TRUE(subdivideByFour(mesh).ok());
  EXPECT_TRUE(mesh.isCompact());
  // Of the 80 triangles two were removed, and the freed slots must not be subdivided.
  EXPECT_EQ(mesh.triangleCount(), 4 * 78);
  ASSERT_TRUE(mesh.checkValidity().ok());
}

}  // namespace
}  // namespace morvane
