/*
 * Runs the remesher on closed, open, misoriented and non-manifold meshes and checks the results by
 * measurement, not against stored output. The parameterized test remeshes a unit sphere under
 * several settings and compares edge length, distance to the source and attributes with values
 * that follow from the sphere's shape. The remaining tests cover when passes stop, that flat
 * shapes keep their area, and which error code a refused setting gives.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "KernelFixtures.h"
#include "kernel/DMeshAABBTree3.h"
#include "kernel/IsotropicRemesh.h"
#include "kernel/MeshMeasures.h"
#include "kernel/MeshTopology.h"

namespace morvane {
namespace {

// Largest distance from a vertex of mesh to the surface of the source.
double farthestFromSource(const DMesh3& mesh, const DMeshAABBTree3& source) {
  double worst = 0;
  for (int v = 0; v < mesh.maxVertexId(); ++v) {
    worst = std::max(worst, std::sqrt(source.findNearestTriangle(mesh.vertex(v))->distanceSquared));
  }
  return worst;
}

// The edge lengths used lie on both sides of the source's 0.06, so some cases coarsen the mesh and
// others refine it.
struct RemeshCase {
  double edge;
  bool project;
  bool smooth;
};

class IsotropicRemeshTest : public testing::TestWithParam<RemeshCase> {};

TEST_P(IsotropicRemeshTest, MeetsTheEdgeLengthStaysClosedAndNearTheSource) {
  const RemeshCase& c = GetParam();
  const DMesh3 source = test::makeIcosphere(4);  // edges about 0.06
  auto tree = DMeshAABBTree3::build(source);
  ASSERT_TRUE(tree.ok());
  auto result = isotropicRemesh(source, {.targetEdgeLength = c.edge, .projectToSource = c.project,
                                         .smooth = c.smooth, .smoothSpeed = 0.5});
  ASSERT_TRUE(result.ok()) << result.error().message;
  const DMesh3& mesh = result->mesh;
  ASSERT_TRUE(mesh.checkValidity().ok());
  EXPECT_TRUE(mesh.isCompact());
  EXPECT_TRUE(MeshTopology(mesh).isClosed());
  EXPECT_GT(signedVolume(mesh), 0);
  EXPECT_GE(result->passes, 1);
  EXPECT_LE(result->passes, 10);
  EXPECT_NEAR(meanEdgeLength(mesh), c.edge, 0.15 * c.edge);
  // Checked only with projection on, since nothing else pulls vertices back to the source. The
  // bound scales with the edge: 0.01 at length 0.1, 0.004 at length 0.04.
  if (c.project) {
    EXPECT_LE(farthestFromSource(mesh, *tree), c.edge / 10);
  }
  // Attributes follow the source: colours 0.5 + 0.5 p, normals recomputed outwards.
  ASSERT_TRUE(mesh.hasVertexColors() && mesh.hasVertexUVs() && mesh.hasVertexNormals());
  for (int v = 0; v < mesh.maxVertexId(); ++v) {
    // The source is a unit sphere about the origin, so a vertex's own direction gives both the
    // colour and the normal expected there. Taking it from the remeshed position tests that
    // attributes were carried along as vertices moved. A dot product above 0.9 allows about 25
    // degrees of tilt.
    const Vector3d unit = mesh.vertex(v).normalized();
    EXPECT_NEAR(distance(mesh.vertexColor(v).toDouble(), unit * 0.5 + Vector3d{0.5, 0.5, 0.5}), 0, 0.05);
    EXPECT_GT(mesh.vertexNormal(v).toDouble().dot(unit), 0.9);
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, IsotropicRemeshTest,
                         testing::Values(RemeshCase{0.1, true, false}, RemeshCase{0.04, true, false},
                                         RemeshCase{0.1, true, true}, RemeshCase{0.08, false, false},
                                         RemeshCase{0.05, false, true}));

TEST(IsotropicRemesh, StopsAfterAPassThatChangesNoEdge) {
  // One equilateral triangle of side 1: nothing to split, collapse or flip at edge length 1.
  const std::vector<Vector3d> points = {{0, 0, 0}, {1, 0, 0}, {0.5, std::sqrt(0.75), 0}};
  const std::vector<std::int32_t> tri = {0, 1, 2};
  const DMesh3 triangle = DMesh3::fromArrays(points, tri).value();
  auto once = isotropicRemesh(triangle, {.targetEdgeLength = 1});
  ASSERT_TRUE(once.ok());
  EXPECT_EQ(once->passes, 1);
  EXPECT_EQ(once->mesh.triangleCount(), 1);
  // With the early stop off, the same unchanged triangle has to go through all four passes, which
  // shows that the single pass above came from the stop and not from a limit.
  auto all = isotropicRemesh(triangle, {.targetEdgeLength = 1, .maxPasses = 4, .stopWhenUnchanged = false});
  ASSERT_TRUE(all.ok());
  EXPECT_EQ(all->passes, 4);

  // An open patch keeps its boundary where it was.
  const DMesh3 patch = test::makeGridPatch(10);
  auto remeshed = isotropicRemesh(patch, {.targetEdgeLength = 0.05, .projectToSource = true});
  ASSERT_TRUE(remeshed.ok());
  const AxisAlignedBox3d box = remeshed->mesh.bounds();
  EXPECT_NEAR(box.min.x, 0, 1e-12);
  EXPECT_NEAR(box.max.z, 1, 1e-12);
  // The patch is flat, so its area stays 1 only if the boundary keeps its outline and no triangle
  // folds over another.
  EXPECT_NEAR(surfaceArea(remeshed->mesh), 1, 1e-9);
}

TEST(IsotropicRemesh, RepairsMisorientedAndNonManifoldInput) {
  // One triangle wound against its neighbours: the surface is reoriented and comes out closed.
  DMesh3 sphere = test::makeIcosphere(3);
  const Index3i t = sphere.triangle(7);
  // Swapping two corners reverses the winding, so this triangle runs along its three edges in the
  // same direction as its neighbours.
  sphere.setTriangle(7, {t[0], t[2], t[1]});
  auto fixed = isotropicRemesh(sphere, {.targetEdgeLength = 0.1});
  ASSERT_TRUE(fixed.ok()) << fixed.error().message;
  EXPECT_TRUE(MeshTopology(fixed->mesh).isClosed());
  EXPECT_GT(signedVolume(fixed->mesh), 0);

  // Three pages of a book on one edge: the spine is split, every page is remeshed.
  const std::vector<Vector3d> points = {{0, 0, 0}, {0, 1, 0}, {1, 0.5, 0}, {-1, 0.5, 0}, {0, 0.5, 1}};
  // All three triangles use edge 0-1. The first and third also run along it in the same direction,
  // so no choice of neighbours makes the whole book a consistently wound surface.
  const std::vector<std::int32_t> tris = {0, 1, 2, 1, 0, 3, 0, 1, 4};
  auto book = isotropicRemesh(DMesh3::fromArrays(points, tris).value(), {.targetEdgeLength = 0.2});
  ASSERT_TRUE(book.ok()) << book.error().message;
  // Each page has base 1 and height 1, so area 0.5, and three pages give 1.5. A page lost or
  // covered twice when the spine is split would show here.
  EXPECT_NEAR(surfaceArea(book->mesh), 1.5, 1e-9);
  EXPECT_GT(book->mesh.triangleCount(), 3 * 8);
}

TEST(IsotropicRemesh, RefusesSettingsThatWouldHangOrExhaustMemory) {
  const DMesh3 sphere = test::makeIcosphere(2);
  struct Case {
    RemeshSettings settings;
    KernelErrorCode code;
  };
  // The codes separate two kinds of refusal: InvalidArgument for values that make no sense,
  // BudgetExceeded for valid ones that cost too much. At length 1e-7 the sphere's area of about
  // 12.6 would need some 3e15 triangles, and at 0.01 about 290,000 against a budget of 1000.
  for (const Case& c : {Case{{.targetEdgeLength = 0}, KernelErrorCode::InvalidArgument},
                        Case{{.targetEdgeLength = -1}, KernelErrorCode::InvalidArgument},
                        Case{{.targetEdgeLength = std::nan("")}, KernelErrorCode::InvalidArgument},
                        Case{{.targetEdgeLength = 0.1, .maxPasses = -1}, KernelErrorCode::InvalidArgument},
                        Case{{.targetEdgeLength = 0.1, .smooth = true, .smoothSpeed = 1.5}, KernelErrorCode::InvalidArgument},
                        Case{{.targetEdgeLength = 1e-7}, KernelErrorCode::BudgetExceeded},
                        Case{{.targetEdgeLength = 0.01, .triangleBudget = 1000}, KernelErrorCode::BudgetExceeded},
                        Case{{.targetEdgeLength = 0.1, .maxPasses = 1 << 30}, KernelErrorCode::BudgetExceeded}}) {
    auto result = isotropicRemesh(sphere, c.settings);
    ASSERT_FALSE(result.ok()) << c.settings.targetEdgeLength;
    EXPECT_EQ(result.error().code, c.code) << result.error().message;
  }
  auto empty = isotropicRemesh(DMesh3(), {.targetEdgeLength = 0.1});
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.error().code, KernelErrorCode::InvalidArgument);
}

}  // namespace
}  // namespace morvane
