/*
 * Checks that vertex colours and UVs move from a source mesh, reached through its AABB tree, to a
 * target whose vertices need not match. The first test uses identical geometry, where values must
 * come back almost unchanged. The second uses a finer, slightly larger sphere, so values must be
 * interpolated, and then an empty source, which must be refused.
 */
#include <gtest/gtest.h>

#include "KernelFixtures.h"
#include "kernel/AttributeTransfer.h"
#include "kernel/DMeshAABBTree3.h"

namespace morvane {
namespace {

TEST(AttributeTransfer, UnchangedCopyGetsTheSameColoursAndUvs) {
  const DMesh3 source = test::makeIcosphere(4);
  auto tree = DMeshAABBTree3::build(source);
  ASSERT_TRUE(tree.ok());
  DMesh3 copy = source.compactCopy(MeshAttributes::none());
  ASSERT_TRUE(transferAttributes(copy, *tree).ok());
  ASSERT_TRUE(copy.hasVertexColors() && copy.hasVertexUVs());
  // Normals stay out of the transfer; only colours and UVs are added to the bare copy.
  EXPECT_FALSE(copy.hasVertexNormals());
  for (int v = 0; v < source.maxVertexId(); ++v) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(copy.vertexColor(v)[i], source.vertexColor(v)[i], 1e-6);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(copy.vertexUV(v)[i], source.vertexUV(v)[i], 1e-6);
  }
}

TEST(AttributeTransfer, InterpolatesAtTheClosestPointAndRefusesAnEmptySource) {
  // Colours 0.5 + 0.5 p are linear in position, so a point above a facet gets the facet's
  // interpolation at its foot: nearly 0.5 + 0.5 p for points near the unit sphere.
  const DMesh3 source = test::makeIcosphere(3, 1.0, {}, {.colors = true});
  auto tree = DMeshAABBTree3::build(source);
  ASSERT_TRUE(tree.ok());
  DMesh3 target = test::makeIcosphere(5, 1.02, {}, MeshAttributes::none());
  ASSERT_TRUE(transferAttributes(target, *tree).ok());
  // The source carries colours alone, so the target must not gain UVs.
  EXPECT_FALSE(target.hasVertexUVs());
  for (int v = 0; v < target.maxVertexId(); ++v) {
    const Vector3d expected = target.vertex(v).normalized() * 0.5 + Vector3d{0.5, 0.5, 0.5};
    EXPECT_NEAR(distance(target.vertexColor(v).toDouble(), expected), 0, 0.02);
  }

  const DMesh3 empty;
  auto emptyTree = DMeshAABBTree3::build(empty);
  ASSERT_TRUE(emptyTree.ok());
  // A tree over an empty mesh builds without error, so the refusal has to come from the transfer
  // itself.
  const auto status = transferAttributes(target, *emptyTree);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().code, KernelErrorCode::InvalidArgument);
}

}  // namespace
}  // namespace morvane
