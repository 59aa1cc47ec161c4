#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "KernelFixtures.h"
#include "kernel/MergeCoincidentEdges.h"
#include "kernel/MeshMeasures.h"
#include "kernel/MeshTopology.h"

namespace morvane {
namespace {

// The sphere cut along the equator-ish seam y = 0 into two halves that no longer share vertices;
// the lower half's seam copies are moved by `shift`.
DMesh3 splitSphere(const Vector3d& shift) {
  const DMesh3 sphere = test::makeIcosphere(2);
  DMesh3 out(sphere.attributes());
  out.append(sphere);
  std::vector<std::int32_t> copy(sphere.maxVertexId(), -1);
  for (int t = 0; t < out.maxTriangleId(); ++t) {
    Index3i tri = out.triangle(t);
    const Vector3d c = (out.vertex(tri[0]) + out.vertex(tri[1]) + out.vertex(tri[2])) / 3.0;
    if (c.y >= 0) continue;
    for (int& v : tri) {
      if (copy[v] < 0) {
        copy[v] = out.appendVertex(out.vertex(v) + shift);
        out.setVertexNormal(copy[v], out.vertexNormal(v));
      }
      v = copy[v];
    }
    out.setTriangle(t, tri);
  }
  // Lower-half vertices that never were on the seam keep their original slot only.
  out.removeUnreferencedVertices();
  return out.compactCopy();
}

TEST(MergeCoincidentEdges, ClosesASplitSeam) {
  DMesh3 mesh = splitSphere({});
  const int seamEdges = MeshTopology(mesh).boundaryEdgeCount() / 2;
  ASSERT_GT(seamEdges, 10);
  auto welded = mergeCoincidentEdges(mesh, 1e-9);
  ASSERT_TRUE(welded.ok());
  EXPECT_EQ(*welded, seamEdges);
  ASSERT_TRUE(mesh.checkValidity().ok());
  EXPECT_TRUE(MeshTopology(mesh).isClosed());
  EXPECT_EQ(mesh.vertexCount(), 162);
  EXPECT_GT(signedVolume(mesh), 0);
}

TEST(MergeCoincidentEdges, ToleranceDecides) {
  for (const auto& [distance, closes] : std::vector<std::pair<double, bool>>{{0.001, false}, {0.02, true}}) {
    SCOPED_TRACE(distance);
    DMesh3 mesh = splitSphere({0.006, -0.004, 0.003});
    auto welded = mergeCoincidentEdges(mesh, distance);
    ASSERT_TRUE(welded.ok());
    EXPECT_EQ(MeshTopology(mesh).isClosed(), closes);
    EXPECT_EQ(*welded > 0, closes);
  }
}

TEST(MergeCoincidentEdges, Refusals) {
  DMesh3 mesh = splitSphere({});
  EXPECT_EQ(mergeCoincidentEdges(mesh, -1).error().code, KernelErrorCode::InvalidArgument);
  EXPECT_FALSE(mergeCoincidentEdges(mesh, std::nan("")).ok());
  // A distance covering the whole mesh many times over cannot be searched cheaply: 12,000 loose
  // boundary edges all within reach of each other.
  DMesh3 soup;
  for (int i = 0; i < 4000; ++i) {
    const Vector3d o{(i % 20) * 0.05, (i / 20 % 20) * 0.05, (i / 400) * 0.05};
    const int a = soup.appendVertex(o), b = soup.appendVertex(o + Vector3d{0.01, 0, 0}),
              c = soup.appendVertex(o + Vector3d{0, 0.01, 0});
    soup.appendTriangle({a, b, c});
  }
  const auto huge = mergeCoincidentEdges(soup, 1e6);
  ASSERT_FALSE(huge.ok());
  EXPECT_EQ(huge.error().code, KernelErrorCode::BudgetExceeded);
  EXPECT_EQ(soup.vertexCount(), 12000);  // untouched
  auto exact = mergeCoincidentEdges(soup, 0.0);
  ASSERT_TRUE(exact.ok());
  EXPECT_EQ(*exact, 0);
}

}  // namespace
}  // namespace morvane
