#include <gtest/gtest.h>

#include <cmath>

#include "KernelFixtures.h"
#include "kernel/HausdorffDistance.h"

namespace morvane {
namespace {

TEST(HausdorffDistance, MeasuresEachSideAndTheFartherOfThem) {
  // A unit patch and its lower-left quarter: every point of the quarter lies on the patch, the
  // patch's far corner is half a diagonal from the quarter.
  const DMesh3 whole = test::makeGridPatch(8, 1.0), quarter = test::makeGridPatch(4, 0.5);
  auto d = hausdorffDistance(whole, quarter);
  ASSERT_TRUE(d.ok());
  EXPECT_NEAR(d->aToB, std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(d->bToA, 0.0, 1e-12);
  EXPECT_EQ(d->twoSided(), d->aToB);

  // Concentric spheres a tenth apart, less the outer facets' sag.
  auto shells = hausdorffDistance(test::makeIcosphere(4), test::makeIcosphere(4, 1.1));
  ASSERT_TRUE(shells.ok());
  EXPECT_GT(shells->twoSided(), 0.095);
  EXPECT_LE(shells->twoSided(), 0.1 + 1e-12);
  EXPECT_NEAR(hausdorffDistance(whole, whole)->twoSided(), 0.0, 1e-12);
}

TEST(HausdorffDistance, RefusesAMeshWithoutTriangles) {
  EXPECT_FALSE(hausdorffDistance(DMesh3(), test::makeIcosphere(1)).ok());
  EXPECT_FALSE(hausdorffDistance(test::makeIcosphere(1), DMesh3()).ok());
}

}  // namespace
}  // namespace morvane
