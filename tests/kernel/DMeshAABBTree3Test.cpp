#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "KernelFixtures.h"
#include "kernel/DMeshAABBTree3.h"

namespace morvane {
namespace {

std::optional<TriangleRayHit> bruteForceRay(const DMesh3& mesh, const Ray3d& ray) {
  const Ray3d unit{ray.origin, ray.direction.normalized()};
  std::optional<TriangleRayHit> best;
  for (int t = 0; t < mesh.maxTriangleId(); ++t) {
    if (!mesh.isTriangle(t)) continue;
    const Index3i tri = mesh.triangle(t);
    auto hit = rayTriangleIntersection(unit, mesh.vertex(tri[0]), mesh.vertex(tri[1]), mesh.vertex(tri[2]));
    if (hit && (!best || hit->distance < best->distance)) {  // ascending ids: the first at a distance wins
      hit->triangle = t;
      best = hit;
    }
  }
  return best;
}

std::optional<ClosestPoint> bruteForcePoint(const DMesh3& mesh, const Vector3d& p) {
  std::optional<ClosestPoint> best;
  for (int t = 0; t < mesh.maxTriangleId(); ++t) {
    if (!mesh.isTriangle(t)) continue;
    const Index3i tri = mesh.triangle(t);
    auto cp = closestPointOnTriangle(p, mesh.vertex(tri[0]), mesh.vertex(tri[1]), mesh.vertex(tri[2]));
    if (!best || cp.distanceSquared < best->distanceSquared) {
      cp.triangle = t;
      best = cp;
    }
  }
  return best;
}

class TreeQueries : public ::testing::Test {
 protected:
  TreeQueries() : mesh_(test::makeIcosphere(3)) {
    // A second, coincident copy of every triangle: every hit is a tie, which must go to the original
    // (smaller) triangle id. A free slot checks that the tree skips it.
    original_ = mesh_.triangleCount();
    mesh_.append(test::makeIcosphere(3));
    mesh_.removeTriangle(original_ + 7);
  }

  void expectExactAnswers(const DMeshAABBTree3& tree, std::mt19937& rng) {
    std::uniform_real_distribution<double> u(-1.6, 1.6);
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
      const Vector3d origin{u(rng), u(rng), u(rng)};
      // Half the rays aim at a point near the surface, half go anywhere.
      const Vector3d target = i % 2 ? Vector3d{u(rng), u(rng), u(rng)}.normalized() : Vector3d{u(rng), u(rng), u(rng)};
      const Ray3d ray{origin, (target - origin) * 3.7};
      const auto expected = bruteForceRay(mesh_, ray);
      const auto got = tree.findNearestHitTriangle(ray);
      ASSERT_EQ(got.has_value(), expected.has_value()) << "ray " << i;
      if (!got) continue;
      ++hits;
      EXPECT_EQ(got->triangle, expected->triangle) << "ray " << i;
      EXPECT_EQ(got->distance, expected->distance) << "ray " << i;
      EXPECT_EQ(got->barycentric, expected->barycentric) << "ray " << i;
      EXPECT_LT(got->triangle, original_);
      // Within a distance limit shorter than the hit there is nothing.
      EXPECT_FALSE(tree.findNearestHitTriangle(ray, got->distance * 0.999).has_value());
    }
    EXPECT_GT(hits, 150);
    for (int i = 0; i < 300; ++i) {
      const Vector3d p{u(rng), u(rng), u(rng)};
      const auto expected = bruteForcePoint(mesh_, p);
      const auto got = tree.findNearestTriangle(p);
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(got->triangle, expected->triangle) << "point " << i;
      EXPECT_EQ(got->distanceSquared, expected->distanceSquared) << "point " << i;
      EXPECT_EQ(got->point, expected->point) << "point " << i;
    }
  }

  DMesh3 mesh_;
  int original_ = 0;
};

TEST_F(TreeQueries, MatchBruteForceBeforeAndAfterRefit) {
  auto tree = DMeshAABBTree3::build(mesh_);
  ASSERT_TRUE(tree.ok());
  std::mt19937 rng(12345);
  expectExactAnswers(*tree, rng);

  // Bulge a patch of the sphere outwards and pull another in, then refit only those vertices.
  std::vector<std::int32_t> moved;
  for (int v = 0; v < mesh_.maxVertexId(); ++v) {
    const Vector3d p = mesh_.vertex(v);
    if (p.x > 0.6) {
      mesh_.setVertex(v, p * 1.4);
      moved.push_back(v);
    } else if (p.y < -0.7) {
      mesh_.setVertex(v, p * 0.5);
      moved.push_back(v);
    }
  }
  ASSERT_GT(moved.size(), 50u);
  ASSERT_TRUE(tree->refit(moved).ok());
  expectExactAnswers(*tree, rng);

  // refitAll gives the same boxes as a refit of the moved set.
  for (int v : moved) mesh_.setVertex(v, mesh_.vertex(v) * 0.9);
  tree->refitAll();
  expectExactAnswers(*tree, rng);
}

TEST(DMeshAABBTree3, EdgeCasesAndRefusals) {
  const DMesh3 empty;
  auto tree = DMeshAABBTree3::build(empty);
  ASSERT_TRUE(tree.ok());
  EXPECT_FALSE(tree->findNearestHitTriangle({{0, 0, -5}, {0, 0, 1}}).has_value());
  EXPECT_FALSE(tree->findNearestTriangle({0, 0, 0}).has_value());

  const DMesh3 sphere = test::makeIcosphere(2);
  auto t2 = DMeshAABBTree3::build(sphere);
  ASSERT_TRUE(t2.ok());
  EXPECT_FALSE(t2->findNearestHitTriangle({{0, 0, -5}, {0, 0, 0}}).has_value());  // zero direction
  const auto hit = t2->findNearestHitTriangle({{0, 0, -5}, {0, 0, 2}});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 4.0, 0.02);  // measured along the unit direction
  const auto inside = t2->findNearestHitTriangle({{0, 0, 0}, {1, 0, 0}});
  ASSERT_TRUE(inside.has_value());  // back faces count
  EXPECT_FALSE(t2->findNearestTriangle({5, 0, 0}, 3.0).has_value());
  EXPECT_TRUE(t2->findNearestTriangle({5, 0, 0}, 4.5).has_value());

  const std::vector<std::int32_t> bad = {3, sphere.maxVertexId()};
  const auto status = t2->refit(bad);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().code, KernelErrorCode::IndexOutOfRange);
}

}  // namespace
}  // namespace morvane
