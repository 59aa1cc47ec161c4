/*
 * Meshes implicit shapes whose size is known exactly and compares the result with the formula:
 * distance to the centre for spheres, volume for spheres and their booleans. Each shape goes
 * through marchingCubes with its own cube size and region, and MeshTopology then tells whether the
 * surface closed. Region and shape have to be chosen together, because a surface that reaches the
 * region's border is cut off there. The last test collects the settings and shapes that are
 * refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kernel/MarchingCubes.h"
#include "kernel/MeshMeasures.h"
#include "kernel/MeshTopology.h"
#include "kernel/TrilinearGridImplicit.h"

namespace morvane {
namespace {

// Unwraps the result, so it is only for valid radii; the test of a negative radius calls
// implicitSphere directly.
ImplicitPtr sphere(Vector3d c, double r) { return implicitSphere(c, r).value(); }

// Every vertex within `tolerance` of the sphere, every face normal pointing away from the centre.
void expectOnSphere(const DMesh3& mesh, Vector3d c, double r, double tolerance) {
  for (int v = 0; v < mesh.maxVertexId(); ++v) EXPECT_NEAR(distance(mesh.vertex(v), c), r, tolerance);
  // Inward faces are counted and checked once, so a wholly inverted mesh gives one failure instead
  // of thousands. The normal stays unnormalized because only its sign matters, and a triangle of
  // zero area gives 0 and is not counted.
  int inward = 0;
  for (int t = 0; t < mesh.maxTriangleId(); ++t) {
    const Index3i tri = mesh.triangle(t);
    const Vector3d a = mesh.vertex(tri[0]), b = mesh.vertex(tri[1]), d = mesh.vertex(tri[2]);
    const Vector3d n = (b - a).cross(d - a);
    if (n.dot((a + b + d) / 3.0 - c) < 0) ++inward;
  }
  EXPECT_EQ(inward, 0);
}

TEST(MarchingCubes, SphereIsClosedOutwardAndWithinOneCell) {
  const double h = 0.1, r = 2.0;
  MarchingCubesSettings s;
  s.cubeSize = h;
  s.bounds = {{-2.5, -2.5, -2.5}, {2.5, 2.5, 2.5}};
  // The small offset keeps the sphere from lying symmetrically on the sample grid. It reaches 2.05
  // at most, well inside the bounds of 2.5, so the surface can close.
  auto mesh = marchingCubes(*sphere({0.05, -0.02, 0.03}, r), s);
  ASSERT_TRUE(mesh.ok());
  ASSERT_TRUE(mesh->checkValidity().ok());
  EXPECT_TRUE(mesh->isCompact());
  const MeshTopology topo(*mesh);
  EXPECT_TRUE(topo.isClosed());
  expectOnSphere(*mesh, {0.05, -0.02, 0.03}, r, h);
  const double analytic = 4.0 / 3.0 * M_PI * r * r * r;
  EXPECT_NEAR(signedVolume(*mesh), analytic, analytic * 0.01);
}

TEST(MarchingCubes, RootRefinementBringsVerticesOntoTheSurface) {
  // Linear interpolation of a sphere's distance is off where the surface curves inside a cube;
  // bisection on the implicit removes most of that error.
  auto f = sphere({}, 0.5);
  double worst[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    // The first run takes no refinement steps and the second takes 8. Eight halvings of a 0.3 cube
    // edge come to about 0.0012, which is why a tenfold gain is a fair demand.
    MarchingCubesSettings s{.bounds = {{-1, -1, -1}, {1, 1, 1}}, .cubeSize = 0.3, .rootRefinementSteps = i * 8};
    auto mesh = marchingCubes(*f, s);
    ASSERT_TRUE(mesh.ok());
    EXPECT_TRUE(MeshTopology(*mesh).isClosed());
    for (int v = 0; v < mesh->maxVertexId(); ++v) worst[i] = std::max(worst[i], std::abs(mesh->vertex(v).length() - 0.5));
  }
  EXPECT_LT(worst[1], worst[0] * 0.1);
}

TEST(MarchingCubes, SameMeshSerialAndParallelAndOverTheDefaultRegion) {
  auto f = sphere({1, 2, -1}, 1.5);
  MarchingCubesSettings s;
  s.cubeSize = 0.25;
  auto parallel = marchingCubes(*f, s);
  s.parallel = false;
  auto serial = marchingCubes(*f, s);
  ASSERT_TRUE(parallel.ok() && serial.ok());
  // The buffers are compared element by element, so vertex and triangle order must match too, not
  // just the shape.
  EXPECT_TRUE(std::ranges::equal(parallel->positionBuffer(), serial->positionBuffer()));
  EXPECT_TRUE(std::ranges::equal(parallel->triangleBuffer(), serial->triangleBuffer()));
  EXPECT_TRUE(MeshTopology(*parallel).isClosed());

  // A sphere poking out of the default -8..8 region is cut off there, so the surface stays inside it.
  auto cut = marchingCubes(*sphere({8, 0, 0}, 1), MarchingCubesSettings{.cubeSize = 0.5});
  ASSERT_TRUE(cut.ok());
  EXPECT_GT(cut->triangleCount(), 0);
  EXPECT_LE(cut->bounds().max.x, 8.0);
}

TEST(MarchingCubes, BooleansOfTwoSpheres) {
  auto a = sphere({-0.5, 0, 0}, 1), b = sphere({0.5, 0, 0}, 1);
  // Lens volume of two unit spheres at distance d = 1: pi (4 + d)(2 - d)^2 / 12.
  const double single = 4.0 / 3.0 * M_PI, lens = M_PI * 5.0 / 12.0;
  struct Case {
    ImplicitPtr f;
    // The lens is about 1.309 and one sphere about 4.189, so the union should hold 7.069 and the
    // difference 2.880. Subtracting the lens once in the union corrects for the part both spheres
    // cover.
    double volume;
  } cases[] = {{implicitUnion({a, b}).value(), 2 * single - lens},
               {implicitIntersection({a, b}).value(), lens},
               {implicitDifference(a, {b}).value(), single - lens}};
  for (const auto& c : cases) {
    MarchingCubesSettings s;
    s.cubeSize = 0.04;
    // The margin of 0.1 is two and a half cubes of 0.04. It keeps the surface off the region's
    // border, where it would be cut open.
    s.bounds = c.f->bounds().expanded(0.1);
    auto mesh = marchingCubes(*c.f, s);
    ASSERT_TRUE(mesh.ok());
    EXPECT_TRUE(MeshTopology(*mesh).isClosed());
    EXPECT_NEAR(signedVolume(*mesh), c.volume, 0.01 * c.volume);
  }
}

TEST(MarchingCubes, TrilinearGridOfASphere) {
  const double h = 0.1;
  auto grid = DenseGrid3f::create(41, 41, 41, 0).value();
  for (int k = 0; k < 41; ++k)
    for (int j = 0; j < 41; ++j)
      for (int i = 0; i < 41; ++i) grid(i, j, k) = static_cast<float>(Vector3d{i * h - 2, j * h - 2, k * h - 2}.length() - 1.5);
  auto f = implicitTrilinearGrid(std::make_shared<DenseGrid3f>(std::move(grid)), {-2, -2, -2}, h);
  ASSERT_TRUE(f.ok());
  EXPECT_NEAR((*f)->value({1.5, 0, 0}), 0, 1e-2);
  // A point far outside the grid must still read as outside the shape, that is, positive.
  EXPECT_GT((*f)->value({10, 0, 0}), 0);
  // Cubes of 0.07 do not line up with the grid's spacing of 0.1, so most corners are sampled
  // between grid points and the interpolation is really used.
  auto mesh = marchingCubes(**f, MarchingCubesSettings{.bounds = (*f)->bounds(), .cubeSize = 0.07});
  ASSERT_TRUE(mesh.ok());
  EXPECT_TRUE(MeshTopology(*mesh).isClosed());
  expectOnSphere(*mesh, {}, 1.5, h);
}

TEST(MarchingCubes, RefusesBadSettings) {
  auto f = sphere({}, 1);
  for (double size : {0.0, -1.0, std::nan("")}) {
    auto r = marchingCubes(*f, MarchingCubesSettings{.cubeSize = size});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().code, KernelErrorCode::InvalidArgument);
  }
  // The default region is 16 wide, so this size asks for 160,000 cubes along each axis, about 4e15
  // in all. The 0.05 case below has a reasonable size but needs thousands of triangles against a
  // budget of 100.
  auto tooFine = marchingCubes(*f, MarchingCubesSettings{.cubeSize = 1e-4});
  ASSERT_FALSE(tooFine.ok());
  EXPECT_EQ(tooFine.error().code, KernelErrorCode::BudgetExceeded);
  auto tooMany = marchingCubes(*f, MarchingCubesSettings{.cubeSize = 0.05, .triangleBudget = 100});
  ASSERT_FALSE(tooMany.ok());
  EXPECT_EQ(tooMany.error().code, KernelErrorCode::BudgetExceeded);
  // These are refused when the shape is built, before any meshing: a negative radius, a union of
  // nothing, a missing operand and a missing grid.
  EXPECT_FALSE(implicitSphere({}, -1).ok());
  EXPECT_FALSE(implicitUnion({}).ok());
  EXPECT_FALSE(implicitDifference(nullptr, {f}).ok());
  EXPECT_FALSE(implicitTrilinearGrid(nullptr, {}, 1).ok());
}

}  // namespace
}  // namespace morvane
