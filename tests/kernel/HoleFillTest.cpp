/*
 * Checks that filling a hole closes a mesh without disturbing what was there, on unit spheres with
 * their top rows left off. openUvSphere builds the input, and the tests lean on its ordering: the
 * open rim is emitted first, so its vertices have ids 0 to segments - 1, and triangles follow row
 * by row. The tests then compare the filled mesh with the open one through topology, signed volume
 * and element-by-element equality. New elements are found by index, since they start at the open
 * mesh's vertexCount() and triangleCount().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "KernelFixtures.h"
#include "kernel/HoleFill.h"
#include "kernel/MeshMeasures.h"
#include "kernel/MeshTopology.h"

namespace morvane {
namespace {

// Unit latitude-longitude sphere of `segments` columns and `rings` rows, wound outwards, colours
// 0.5 + 0.5 p, without its rows above row `firstRow`: a hole of `segments` edges when firstRow > 0.
DMesh3 openUvSphere(int segments, int rings, int firstRow) {
  std::vector<Vector3d> points;
  std::vector<Vector3f> colors;
  auto add = [&](const Vector3d& p) {
    points.push_back(p);
    colors.push_back(Vector3f::from(p * 0.5 + Vector3d{0.5, 0.5, 0.5}));
  };
  for (int i = std::max(firstRow, 1); i < rings; ++i) {
    const double theta = std::numbers::pi * i / rings;
    for (int j = 0; j < segments; ++j) {
      const double phi = 2 * std::numbers::pi * j / segments;
      add({std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)});
    }
  }
  const int firstRing = std::max(firstRow, 1);
  // The modulo closes each row: with 94 segments, j + 1 = 94 in the last column wraps to 0, so the
  // seam shares its vertices and adds no boundary edges. Subtracting firstRing makes the first row
  // kept start at id 0.
  auto id = [&](int i, int j) { return (i - firstRing) * segments + (j % segments); };
  std::vector<std::int32_t> tris;
  if (firstRow == 0) {
    // The pole has to be added before the loop, which takes its index as points.size() - 1.
    add({0, 1, 0});
    for (int j = 0; j < segments; ++j) tris.insert(tris.end(), {static_cast<int>(points.size()) - 1, id(1, j + 1), id(1, j)});
  }
  for (int i = firstRing; i < rings - 1; ++i) {
    for (int j = 0; j < segments; ++j) {
      tris.insert(tris.end(), {id(i, j), id(i, j + 1), id(i + 1, j)});
      tris.insert(tris.end(), {id(i, j + 1), id(i + 1, j + 1), id(i + 1, j)});
    }
  }
  add({0, -1, 0});
  const int south = static_cast<int>(points.size()) - 1;
  for (int j = 0; j < segments; ++j) tris.insert(tris.end(), {south, id(rings - 1, j), id(rings - 1, j + 1)});
  return DMesh3::fromArrays(points, tris, {}, colors).value();
}

TEST(HoleFill, Filled94EdgeHoleClosesTheMeshAndKeepsTheInput) {
  const DMesh3 open = openUvSphere(94, 40, 10);
  // Guards the fixture itself: a 95th boundary edge would mean a crack in the sphere, and the
  // counts below would no longer describe one hole.
  ASSERT_EQ(MeshTopology(open).boundaryEdgeCount(), 94);
  ASSERT_GT(signedVolume(open), 0);
  const double edge = 0.06;
  auto filled = fillLargestHole(open, {.targetEdgeLength = edge});
  ASSERT_TRUE(filled.ok()) << filled.error().message;
  const DMesh3& mesh = filled->mesh;
  ASSERT_TRUE(mesh.checkValidity().ok());
  EXPECT_EQ(filled->loopVertexCount, 94);
  EXPECT_TRUE(filled->smoothed);
  EXPECT_GT(filled->newVertexCount, 0);
  EXPECT_TRUE(MeshTopology(mesh).isClosed());
  // Signed volume depends on winding, so a patch wound against the rest of the sphere would lower
  // the sum instead of raising it.
  EXPECT_GT(signedVolume(mesh), signedVolume(open));
  EXPECT_EQ(mesh.vertexCount(), open.vertexCount() + filled->newVertexCount);
  EXPECT_EQ(mesh.triangleCount(), open.triangleCount() + filled->newTriangleCount);

  // The input's elements come first, unchanged.
  for (int v = 0; v < open.vertexCount(); ++v) {
    ASSERT_EQ(mesh.vertex(v), open.vertex(v));
    ASSERT_EQ(mesh.vertexColor(v), open.vertexColor(v));
  }
  for (int t = 0; t < open.triangleCount(); ++t) ASSERT_EQ(mesh.triangle(t), open.triangle(t));

  // New vertices carry the loop's mean colour; the patch's edges come near the target.
  Vector3d mean;
  // Ids 0 to 93 are the rim. Row 10 of 40 lies at 45 degrees, where x and z average out, so the
  // mean is about (0.5, 0.854, 0.5), the middle value being 0.5 + 0.5 * cos(45°).
  for (int v = 0; v < 94; ++v) mean += open.vertexColor(v).toDouble();
  mean = mean / 94.0;
  double edgeSum = 0;
  for (int v = open.vertexCount(); v < mesh.vertexCount(); ++v) {
    EXPECT_NEAR(distance(mesh.vertexColor(v).toDouble(), mean), 0, 1e-6);
  }
  // Summing over triangles counts an edge inside the patch twice and a rim edge once, hence the
  // divisor of three per new triangle. The rim edges are fixed at about 0.047, below the 0.06
  // asked for, so the mean may lie anywhere from 0.045 to 0.075.
  for (int t = open.triangleCount(); t < mesh.triangleCount(); ++t) {
    const Index3i tri = mesh.triangle(t);
    for (int i = 0; i < 3; ++i) edgeSum += distance(mesh.vertex(tri[i]), mesh.vertex(tri[(i + 1) % 3]));
  }
  EXPECT_NEAR(edgeSum / (3 * filled->newTriangleCount), edge, 0.25 * edge);
}

TEST(HoleFill, SmoothingBulgesThePatchToFollowTheSurface) {
  const DMesh3 open = openUvSphere(94, 40, 10);
  auto flat = fillLargestHole(open, {.targetEdgeLength = 0.06, .smooth = false});
  auto smooth = fillLargestHole(open, {.targetEdgeLength = 0.06, .smooth = true});
  ASSERT_TRUE(flat.ok() && smooth.ok());
  EXPECT_FALSE(flat->smoothed);
  EXPECT_TRUE(smooth->smoothed);
  const double ball = 4.0 / 3.0 * std::numbers::pi;
  EXPECT_GT(signedVolume(flat->mesh), 0);
  EXPECT_GT(signedVolume(smooth->mesh), signedVolume(flat->mesh));
  // Bounds the bulge from above: the smoothed patch may overshoot the unit ball's volume of about
  // 4.189 by no more than 2 %.
  EXPECT_LT(signedVolume(smooth->mesh), ball * 1.02);
  // The flat patch lies in the loop's plane.
  const double y = open.vertex(0).y;
  for (int v = open.vertexCount(); v < flat->mesh.vertexCount(); ++v) EXPECT_NEAR(flat->mesh.vertex(v).y, y, 1e-6);
}

TEST(HoleFill, FillsTheLargerHoleFirstThenTheOtherThenReportsNoHole) {
  DMesh3 open = openUvSphere(94, 40, 10);
  // A second, four-vertex hole: two triangles out of the middle band.
  const int band = 94 * 2 * 10;
  // Each row step emits 2 * 94 triangles and there is no north cap, so index 1880 starts the
  // eleventh step, between rows 20 and 21. It and the next triangle form one quad, and removing
  // both leaves a single four-edge hole rather than two.
  open.removeTriangle(band);
  open.removeTriangle(band + 1);
  // Removal leaves gaps in the triangle ids, so the first fill also has to cope with a mesh that
  // is not compact.
  ASSERT_FALSE(open.isCompact());
  ASSERT_EQ(MeshTopology(open).boundaryLoops().size(), 2u);

  auto first = fillLargestHole(open, {.targetEdgeLength = 0.06});
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(first->loopVertexCount, 94);
  EXPECT_EQ(MeshTopology(first->mesh).boundaryLoops().size(), 1u);
  auto second = fillLargestHole(first->mesh, {.targetEdgeLength = 0.06});
  ASSERT_TRUE(second.ok());
  EXPECT_EQ(second->loopVertexCount, 4);
  EXPECT_TRUE(MeshTopology(second->mesh).isClosed());
  EXPECT_GT(signedVolume(second->mesh), 0);

  auto none = fillLargestHole(second->mesh, {.targetEdgeLength = 0.06});
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.error().code, KernelErrorCode::OperationFailed);
  auto closed = fillLargestHole(test::makeIcosphere(2), {.targetEdgeLength = 0.1});
  ASSERT_FALSE(closed.ok());
  EXPECT_EQ(closed.error().code, KernelErrorCode::OperationFailed);
}

TEST(HoleFill, RefusesBadEdgeLengthsAndPatchesPastTheBudget) {
  const DMesh3 open = openUvSphere(24, 12, 3);
  // NaN is listed beside the negative value because it compares false with everything, so a plain
  // `edge <= 0` check would let it through.
  for (double edge : {0.0, -1.0, std::nan("")}) {
    auto refused = fillLargestHole(open, {.targetEdgeLength = edge});
    ASSERT_FALSE(refused.ok()) << edge;
    EXPECT_EQ(refused.error().code, KernelErrorCode::InvalidArgument);
  }
  EXPECT_FALSE(fillLargestHole(open, {.targetEdgeLength = 0.1, .remeshPasses = -1}).ok());
  auto tooMany = fillLargestHole(open, {.targetEdgeLength = 0.01, .triangleBudget = 50});
  ASSERT_FALSE(tooMany.ok());
  EXPECT_EQ(tooMany.error().code, KernelErrorCode::BudgetExceeded);
  // A tiny edge length is held at 3/4 of the loop's longest edge rather than refining forever.
  auto tiny = fillLargestHole(open, {.targetEdgeLength = 1e-9});
  ASSERT_TRUE(tiny.ok()) << tiny.error().message;
  EXPECT_TRUE(MeshTopology(tiny->mesh).isClosed());
  EXPECT_LT(tiny->newVertexCount, 100);
}

}  // namespace
}  // namespace morvane
