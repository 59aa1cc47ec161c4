/*
 * Extrudes open patches and a closed sphere in place and checks the result by counts, closure and
 * signed volume. The open patch must gain side walls along its boundary, while the sphere has no
 * boundary and must become two nested surfaces. Refused input must come back as an error.
 */
#include <gtest/gtest.h>

#include <limits>

#include "KernelFixtures.h"
#include "kernel/MeshExtrude.h"
#include "kernel/MeshMeasures.h"
#include "kernel/MeshTopology.h"

namespace morvane {
namespace {

TEST(MeshExtrude, OpenPatchBecomesAClosedSlab) {
  for (double offset : {0.3, -0.3}) {
    SCOPED_TRACE(offset);
    DMesh3 patch = test::makeGridPatch(5, 2.0);
    patch.enableVertexColors({0.2f, 0.4f, 0.6f});
    ASSERT_TRUE(extrudeMesh(patch, offset).ok());
    ASSERT_TRUE(patch.checkValidity().ok());
    EXPECT_TRUE(MeshTopology(patch).isClosed());
    EXPECT_NEAR(signedVolume(patch), 4.0 * 0.3, 1e-9);  // outward either way
    EXPECT_EQ(patch.vertexCount(), 2 * 36);
    // A 5 by 5 grid has 50 triangles and 20 boundary edges, so two layers plus two wall triangles
    // per boundary edge give 140.
    EXPECT_EQ(patch.triangleCount(), 2 * 50 + 2 * 20);
    // Offset copies follow the 36 originals in the same order, so 36 + 7 is the copy of vertex 7.
    EXPECT_EQ(patch.vertex(36 + 7).y, offset);
    EXPECT_EQ(patch.vertexColor(36 + 7), (Vector3f{0.2f, 0.4f, 0.6f}));
  }
}

TEST(MeshExtrude, ClosedSphereBecomesAShellAndNormalsSetTheOffset) {
  DMesh3 sphere = test::makeIcosphere(3);
  const double before = signedVolume(sphere);
  sphere.discardVertexNormals();  // unit normals are computed
  ASSERT_TRUE(extrudeMesh(sphere, 0.2).ok());
  const MeshTopology topo(sphere);
  EXPECT_TRUE(topo.isClosed());
  EXPECT_EQ(topo.edges().size(), 2u * 3 * 1280 / 2);
  EXPECT_NEAR(signedVolume(sphere), before * (1.2 * 1.2 * 1.2 - 1), before * 0.02);

  // Stored normals are used as they are: half-length normals halve the offset.
  DMesh3 patch = test::makeGridPatch(2);
  for (int v = 0; v < patch.maxVertexId(); ++v) patch.setVertexNormal(v, {0, 0.5f, 0});
  ASSERT_TRUE(extrudeMesh(patch, 1.0).ok());
  // The patch has 9 vertices, so id 9 is the first copy, at 1.0 * 0.5.
  EXPECT_EQ(patch.vertex(9).y, 0.5);
}

TEST(MeshExtrude, Refusals) {
  // Three triangles share edge 0-1, so the surface is non-manifold there.
  auto fan = DMesh3::fromArrays(std::vector<Vector3d>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}},
                                std::vector<std::int32_t>{0, 1, 2, 1, 0, 3, 0, 1, 4});
  ASSERT_TRUE(fan.ok());
  EXPECT_EQ(extrudeMesh(*fan, 1).error().code, KernelErrorCode::InvalidArgument);
  DMesh3 patch = test::makeGridPatch(1);
  EXPECT_FALSE(extrudeMesh(patch, std::numeric_limits<double>::infinity()).ok());
  EXPECT_EQ(patch.triangleCount(), 2);  // untouched
}

}  // namespace
}  // namespace morvane
