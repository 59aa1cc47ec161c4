/*
 * Smooths small fixture meshes and checks three things: a closed mesh loses volume as the rounds
 * grow, only the permitted vertices move, and settings outside the accepted range come back as
 * errors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KernelFixtures.h"
#include "kernel/MeshMeasures.h"
#include "kernel/UniformSmooth.h"

namespace morvane {
namespace {

TEST(UniformSmooth, ShrinksAClosedMeshMoreWithMoreRounds) {
  // The unsmoothed volume is the first bound, so even a single round has to shrink the sphere.
  double previous = signedVolume(test::makeIcosphere(3));
  for (int rounds : {1, 5, 20}) {
    DMesh3 mesh = test::makeIcosphere(3);
    ASSERT_TRUE(smoothUniform(mesh, {.alpha = 0.5, .rounds = rounds}).ok());
    const double volume = signedVolume(mesh);
    // A volume still above zero means the sphere has not collapsed to nothing.
    EXPECT_GT(volume, 0);
    EXPECT_LT(volume, previous);
    previous = volume;
  }
}

TEST(UniformSmooth, FixedBoundaryAndChosenVerticesOnly) {
  // Six cells a side give 7 x 7 vertices, so 24 = 3 * 7 + 3 is the middle one, and 0 and 6 are
  // corners.
  DMesh3 patch = test::makeGridPatch(6);
  // Lift the middle vertex; smoothing flattens it but never moves the rim.
  patch.setVertex(24, {0.5, 1.0, 0.5});
  ASSERT_TRUE(smoothUniform(patch, {.alpha = 1.0, .rounds = 50, .fixBoundary = true}).ok());
  EXPECT_LT(patch.vertex(24).y, 0.05);
  EXPECT_EQ(patch.vertex(0), (Vector3d{0, 0, 0}));
  EXPECT_EQ(patch.vertex(6), (Vector3d{1, 0, 0}));

  DMesh3 sphere = test::makeIcosphere(2);
  const DMesh3 before = sphere;
  const std::vector<std::int32_t> chosen = {3, 40, 41};
  ASSERT_TRUE(smoothUniform(sphere, {.rounds = 3, .vertices = chosen}).ok());
  for (int v = 0; v < sphere.maxVertexId(); ++v) {
    const bool isChosen = v == 3 || v == 40 || v == 41;
    // The comparison works both ways: a chosen vertex that stays put fails just like another that
    // moves.
    EXPECT_EQ(sphere.vertex(v) != before.vertex(v), isChosen) << v;
  }
}

TEST(UniformSmooth, Refusals) {
  DMesh3 mesh = test::makeIcosphere(1);
  const std::vector<std::int32_t> bad = {1000};
  EXPECT_FALSE(smoothUniform(mesh, {.alpha = 1.5}).ok());
  EXPECT_FALSE(smoothUniform(mesh, {.rounds = -1}).ok());
  EXPECT_EQ(smoothUniform(mesh, {.vertices = bad}).error().code, KernelErrorCode::IndexOutOfRange);
  EXPECT_EQ(smoothUniform(mesh, {.rounds = 2'000'000'000}).error().code, KernelErrorCode::BudgetExceeded);
  // Zero rounds is a valid request, unlike -1.
  EXPECT_TRUE(smoothUniform(mesh, {.rounds = 0}).ok());
}

}  // namespace
}  // namespace morvane
