/*
 * Checks vertex-count reduction on closed spheres and open patches: the count reached, closure,
 * volume or area, and that survivors keep their position and attributes. A helper counts badly
 * shaped triangles on results that started as spheres about the origin. The last cases cover
 * targets that need no work and settings that are refused.
 */
#include <gtest/gtest.h>

#include "KernelFixtures.h"
#include "kernel/MeshMeasures.h"
#include "kernel/MeshReduce.h"
#include "kernel/MeshTopology.h"
#include "kernel/SubdivideByFour.h"

#include <algorithm>

namespace morvane {
namespace {

using test::positionKey;

TEST(MeshReduce, HalvesAnIcosphereOf81920TrianglesToExactlyTheTarget) {
  const DMesh3 sphere = test::makeIcosphere(6);
  ASSERT_EQ(sphere.triangleCount(), 81920);
  // 40,962 vertices give a target of 20,481.
  const int target = sphere.vertexCount() / 2;
  auto reduced = reduceToVertexCount(sphere, {.targetVertexCount = target});
  ASSERT_TRUE(reduced.ok()) << reduced.error().message;
  ASSERT_TRUE(reduced->checkValidity().ok());
  EXPECT_TRUE(reduced->isCompact());
  EXPECT_EQ(reduced->vertexCount(), target);
  EXPECT_TRUE(MeshTopology(*reduced).isClosed());
  EXPECT_GT(signedVolume(*reduced), 0.99 * signedVolume(sphere));

  // Survivors are input vertices with their own attributes.
  const auto input = test::vertexIdsByPosition(sphere);
  for (int v = 0; v < reduced->vertexCount(); ++v) {
    const auto it = input.find(positionKey(reduced->vertex(v)));
    // ASSERT rather than EXPECT, because the iterator is dereferenced right after.
    ASSERT_NE(it, input.end());
    EXPECT_EQ(reduced->vertexColor(v), sphere.vertexColor(it->second));
    EXPECT_EQ(reduced->vertexUV(v), sphere.vertexUV(it->second));
    EXPECT_EQ(reduced->vertexNormal(v), sphere.vertexNormal(it->second));
  }
}

// Triangles facing more than 60 degrees off the outward direction of a sphere about the origin,
// and caps (a corner almost on the opposite side).
int foldedOrCaps(const DMesh3& mesh) {
  int count = 0;
  for (int t = 0; t < mesh.maxTriangleId(); ++t) {
    if (!mesh.isTriangle(t)) continue;
    const Index3i tri = mesh.triangle(t);
    const Vector3d a = mesh.vertex(tri[0]), b = mesh.vertex(tri[1]), c = mesh.vertex(tri[2]);
    // The length of this cross product is twice the triangle's area, which also equals its longest
    // side times the height on that side.
    const Vector3d n = (b - a).cross(c - a);
    const double longest = std::max({(b - a).lengthSquared(), (c - b).lengthSquared(), (a - c).lengthSquared()});
    // The first test compares with the cosine of 60 degrees; written as a negated "greater than",
    // it also counts zero-area triangles, where both sides are 0. The second catches a height
    // below a thousandth of the longest side. The corner sum points outward just because the
    // sphere is centred on the origin.
    count += !(n.dot((a + b + c).normalized()) > 0.5 * n.length()) || n.length() < 1e-3 * longest;
  }
  return count;
}

// The simplifier's weak flip test leaves caps and folded triangles (about 2 % of the triangles of
// a smooth sphere halved): none may remain on a flatly subdivided sphere, the decimation users
// run most, and at most one in 4,000 on a smooth one.
TEST(MeshReduce, LeavesNoFoldedTrianglesOnASubdividedSphereAndFewOnASmoothOne) {
  // Subdivision leaves four coplanar triangles on each old face, so many vertices can go at no
  // geometric cost.
  DMesh3 flat = test::makeIcosphere(4);
  ASSERT_TRUE(subdivideByFour(flat).ok());
  flat = flat.compactCopy();
  const DMesh3 smooth = test::makeIcosphere(6);
  for (int percent : {50, 25, 10}) {
    SCOPED_TRACE(percent);
    auto flatReduced = reduceToVertexCount(flat, {.targetVertexCount = flat.vertexCount() * percent / 100});
    auto smoothReduced = reduceToVertexCount(smooth, {.targetVertexCount = smooth.vertexCount() * percent / 100});
    ASSERT_TRUE(flatReduced.ok() && smoothReduced.ok());
    EXPECT_EQ(foldedOrCaps(*flatReduced), 0);
    // The integer division rounds down: at 10 percent, 4,096 vertices on a closed sphere mean
    // 8,188 triangles, so 2 are allowed.
    EXPECT_LE(foldedOrCaps(*smoothReduced), smoothReduced->triangleCount() / 4000);
  }
}

TEST(MeshReduce, KeepsEveryBoundaryVertexOfAnOpenPatch) {
  const DMesh3 patch = test::makeGridPatch(40);
  auto reduced = reduceToVertexCount(patch, {.targetVertexCount = 400});
  ASSERT_TRUE(reduced.ok());
  // The patch has 4 * 40 = 160 boundary vertices, none of which may go, so the result may exceed
  // the target by up to that many.
  EXPECT_LE(reduced->vertexCount(), 400 + 160);
  const auto kept = test::vertexIdsByPosition(*reduced);
  const MeshTopology topology(patch);
  for (const auto& loop : topology.boundaryLoops()) {
    for (int v : loop) EXPECT_TRUE(kept.contains(positionKey(patch.vertex(v))));
  }
  EXPECT_NEAR(surfaceArea(*reduced), 1, 1e-9);
}

TEST(MeshReduce, LeavesAMeshAtOrBelowTheTargetAndRefusesTinyTargets) {
  const DMesh3 sphere = test::makeIcosphere(1);
  for (int target : {sphere.vertexCount(), sphere.vertexCount() + 10}) {
    auto same = reduceToVertexCount(sphere, {.targetVertexCount = target});
    ASSERT_TRUE(same.ok());
    EXPECT_EQ(same->vertexCount(), sphere.vertexCount());
    EXPECT_EQ(same->triangleCount(), sphere.triangleCount());
  }
  // One below the current count is the smallest reduction that has to do any work.
  auto one = reduceToVertexCount(sphere, {.targetVertexCount = sphere.vertexCount() - 1});
  ASSERT_TRUE(one.ok());
  EXPECT_EQ(one->vertexCount(), sphere.vertexCount() - 1);
  for (int target : {2, 0, -5}) {
    auto refused = reduceToVertexCount(sphere, {.targetVertexCount = target});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().code, KernelErrorCode::InvalidArgument);
  }
  // The target of 10 is acceptable here, so the refusal comes from the negative error bound.
  EXPECT_FALSE(reduceToVertexCount(sphere, {.targetVertexCount = 10, .maxError = -1}).ok());
}

}  // namespace
}  // namespace morvane
