/*
 * Sweeps a polygon along a path and checks the tube's layout, orientation and closure. Vertices
 * come ring by ring in path order, followed by the two cap centres if there are caps. A closed
 * loop joins its last ring to the first and has no caps. Paths and sections too small to span a
 * tube are refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "kernel/MeshMeasures.h"
#include "kernel/MeshTopology.h"
#include "kernel/TubeGenerator.h"

namespace morvane {
namespace {

TEST(TubeGenerator, CappedTubeIsClosedWithCapCentresOnThePath) {
  // The third and fourth points coincide; the zero-length step still gets its own ring, so five
  // rings are expected.
  const std::vector<Vector3d> path = {{0, 0, 0}, {0, 1, 0}, {0.5, 2, 0}, {0.5, 2, 0}, {1.5, 2.5, 0.5}};
  auto circle = circlePolygon(0.25, 12);
  ASSERT_TRUE(circle.ok());
  for (bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise);
    std::vector<Vector2d> section = *circle;
    // A section given in the opposite winding must still yield outward faces, hence the same
    // positive volume check.
    if (clockwise) std::reverse(section.begin(), section.end());
    auto tube = generateTube(path, section);
    ASSERT_TRUE(tube.ok());
    const DMesh3& mesh = tube->mesh;
    ASSERT_TRUE(mesh.checkValidity().ok());
    EXPECT_TRUE(MeshTopology(mesh).isClosed());
    EXPECT_GT(signedVolume(mesh), 0);
    EXPECT_EQ(mesh.vertexCount(), 5 * 12 + 2);
    // The caps follow the 5 * 12 = 60 ring vertices.
    EXPECT_EQ(tube->startCapVertex, 60);
    EXPECT_EQ(tube->endCapVertex, 61);
    EXPECT_EQ(mesh.vertex(tube->startCapVertex), path.front());
    EXPECT_EQ(mesh.vertex(tube->endCapVertex), path.back());
    // Ring vertices sit at the radius round their path point, normals point out radially.
    for (int ring = 0; ring < 5; ++ring) {
      for (int s = 0; s < 12; ++s) {
        const int v = ring * 12 + s;
        const Vector3d radial = mesh.vertex(v) - path[ring];
        // The radius holds at bends too: rings are not stretched there.
        EXPECT_NEAR(radial.length(), 0.25, 1e-9);
        EXPECT_NEAR(mesh.vertexNormal(v).toDouble().dot(radial.normalized()), 1.0, 1e-6);
      }
    }
  }
}

TEST(TubeGenerator, ClosedLoopHasNoCapsAndNoSeam) {
  std::vector<Vector3d> loop;
  for (int i = 0; i < 24; ++i) {
    const double a = 2 * std::numbers::pi * i / 24;
    loop.push_back({2 * std::cos(a), 0.3 * std::sin(3 * a), 2 * std::sin(a)});
  }
  // Caps are requested on purpose: a closed loop has no ends, so the setting has no effect and
  // both cap ids are -1.
  auto tube = generateTube(loop, circlePolygon(0.3, 8).value(), TubeSettings{.closedLoop = true, .capped = true});
  ASSERT_TRUE(tube.ok());
  EXPECT_EQ(tube->startCapVertex, -1);
  EXPECT_EQ(tube->endCapVertex, -1);
  EXPECT_EQ(tube->mesh.vertexCount(), 24 * 8);
  EXPECT_TRUE(MeshTopology(tube->mesh).isClosed());
  // A torus of radii ~2 and 0.3.
  const double torus = 2 * std::numbers::pi * std::numbers::pi * 2 * 0.3 * 0.3;
  // The wavy path and the eight-sided section differ from a true torus, hence the wide tolerance
  // of 15 percent.
  EXPECT_NEAR(signedVolume(tube->mesh), torus, torus * 0.15);

  auto open = generateTube(loop, circlePolygon(0.3, 8).value(), TubeSettings{.closedLoop = false, .capped = false});
  ASSERT_TRUE(open.ok());
  // Two open ends with eight sides each.
  EXPECT_EQ(MeshTopology(open->mesh).boundaryEdgeCount(), 16);
}

TEST(TubeGenerator, Refusals) {
  const auto circle = circlePolygon(1, 6).value();
  const std::vector<Vector3d> one = {{0, 0, 0}}, still = {{1, 1, 1}, {1, 1, 1}}, two = {{0, 0, 0}, {1, 0, 0}};
  const std::vector<Vector2d> line = {{0, 0}, {1, 0}};
  EXPECT_FALSE(generateTube(one, circle).ok());
  // Two points, but no length between them and so no direction.
  EXPECT_FALSE(generateTube(still, circle).ok());
  EXPECT_FALSE(generateTube(two, line).ok());
  // Two points cannot enclose a loop, though the same path works as an open tube in the last
  // check.
  EXPECT_FALSE(generateTube(two, circle, TubeSettings{.closedLoop = true}).ok());
  EXPECT_FALSE(circlePolygon(1, 2).ok());
  EXPECT_FALSE(circlePolygon(0, 8).ok());
  EXPECT_TRUE(generateTube(two, circle).ok());
}

}  // namespace
}  // namespace morvane
