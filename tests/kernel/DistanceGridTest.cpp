/*
 * Builds signed distance grids from sphere meshes and checks them by sampling, by meshing them
 * back and by combining them. A grid stores distance only in a narrow band around the surface,
 * negative inside, and beyond it returns the band's width with the side's sign. Most tests go from
 * mesh to grid to mesh and compare the result with the exact sphere. The remaining ones expect an
 * error code for settings that are invalid or too costly.
 */
#include <gtest/gtest.h>

#include <tbb/parallel_for.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "KernelFixtures.h"
#include "kernel/DistanceGrid.h"
#include "kernel/GridCsg.h"
#include "kernel/GridMesher.h"
#include "kernel/MarchingCubes.h"
#include "kernel/MeshMeasures.h"
#include "kernel/MeshTopology.h"

namespace morvane {
namespace {

constexpr double kPi = std::numbers::pi;

// Six subdivisions give 20 * 4^6 = 81920 facets, so the error of the input mesh stays well below
// that of the cells used here.
DistanceGridPtr sphereGrid(double radius, Vector3d centre, double cell, double band = 1) {
  auto grid = DistanceGrid::fromMesh(test::makeIcosphere(6, radius, centre, MeshAttributes::none()),
                                     {.cellSize = cell, .bandCells = band});
  EXPECT_TRUE(grid.ok()) << grid.error().message;
  return grid.value();
}

// Closed, every vertex within `tolerance` of the sphere, every triangle facing away from the centre.
void expectClosedSphere(const DMesh3& mesh, Vector3d centre, double radius, double tolerance) {
  // An ASSERT in a helper leaves only the helper; the calling test carries on.
  ASSERT_TRUE(mesh.checkValidity().ok());
  EXPECT_TRUE(MeshTopology(mesh).isClosed());
  double worst = 0;
  // Keeping the worst deviation gives one failure with one number in place of one for each bad
  // vertex.
  for (int v = 0; v < mesh.maxVertexId(); ++v) worst = std::max(worst, std::abs(distance(mesh.vertex(v), centre) - radius));
  EXPECT_LE(worst, tolerance);
  int inward = 0;
  for (int t = 0; t < mesh.maxTriangleId(); ++t) {
    const Index3i tri = mesh.triangle(t);
    const Vector3d a = mesh.vertex(tri[0]), b = mesh.vertex(tri[1]), c = mesh.vertex(tri[2]);
    // The cross product is the facet's outward direction when the winding is right, and the vector
    // from the centre to the facet's centroid is outward on a sphere. A product of zero, from a
    // degenerate triangle, counts as inward too.
    if ((b - a).cross(c - a).dot((a + b + c) / 3.0 - centre) <= 0) ++inward;
  }
  EXPECT_EQ(inward, 0);
  const double analytic = 4.0 / 3.0 * kPi * radius * radius * radius;
  EXPECT_NEAR(signedVolume(mesh), analytic, 0.01 * analytic);
}

TEST(DistanceGrid, VoxelMeshOfRadiusTwoSphereAtCell002IsClosedOutwardAndWithinOneCell) {
  // The centre lies off the multiples of the cell size, so the sphere is not placed symmetrically
  // on the grid.
  const Vector3d centre{0.013, -0.007, 0.021};
  auto grid = sphereGrid(2, centre, 0.02);
  auto mesh = meshDistanceGrid(*grid);
  ASSERT_TRUE(mesh.ok()) << mesh.error().message;
  EXPECT_TRUE(mesh->isCompact());
  expectClosedSphere(*mesh, centre, 2, 0.02);
}

TEST(DistanceGrid, SamplesSignedDistanceTrilinearlyFromAnyThread) {
  const double cell = 0.05;
  // Three cells of 0.05 make a band of 0.15, so the radii sampled below, at most 0.1 from the
  // surface, are all inside it.
  auto grid = sphereGrid(1, {}, cell, 3);
  EXPECT_DOUBLE_EQ(grid->cellSize(), cell);
  EXPECT_NEAR(grid->bandWidth(), 3 * cell, 1e-6);
  // Inside the band the value is the distance to the sphere (up to the icosphere's facets).
  for (double r : {0.9, 0.97, 1.0, 1.03, 1.1}) EXPECT_NEAR(grid->value({r, 0, 0}), r - 1, 0.01) << r;
  // Beyond it, the band's width with the side's sign, also far away and for NaN.
  EXPECT_FLOAT_EQ(grid->value({0, 0, 0}), -grid->bandWidth());
  EXPECT_FLOAT_EQ(grid->value({0, 5, 0}), grid->bandWidth());
  EXPECT_FLOAT_EQ(grid->value({1e30, 0, 0}), grid->bandWidth());
  EXPECT_FLOAT_EQ(grid->value({std::nan(""), 0, 0}), grid->bandWidth());
  const AxisAlignedBox3d box = grid->bounds();
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_LT(box.min[axis], -1);
    EXPECT_GT(box.max[axis], 1);
  }

  std::vector<Vector3d> points;
  for (int i = 0; i < 2000; ++i) points.push_back({std::sin(i * 0.37) * 1.2, std::cos(i * 0.11), std::sin(i * 0.05) * 0.9});
  // The parallel results are sized beforehand so that each task writes its own element without a
  // lock.
  std::vector<double> serial, parallel(points.size());
  for (const auto& p : points) serial.push_back(grid->value(p));
  tbb::parallel_for(std::size_t{0}, points.size(), [&](std::size_t i) { parallel[i] = grid->value(points[i]); });
  // Exact equality is intended: a sample must not depend on the thread that takes it or on earlier
  // samples.
  EXPECT_EQ(serial, parallel);
}

TEST(DistanceGrid, SkipsTheFreeSlotsOfAnEditedMesh) {
  DMesh3 mesh = test::makeIcosphere(4, 1, {}, MeshAttributes::none());
  const int kept = mesh.maxTriangleId();
  mesh.append(test::makeIcosphere(2, 0.5, {3, 0, 0}, MeshAttributes::none()));
  // Removes the whole second sphere again, leaving its vertices unreferenced and its triangle
  // slots free.
  for (int t = kept; t < mesh.maxTriangleId(); ++t) mesh.removeTriangle(t);
  ASSERT_FALSE(mesh.isCompact());
  auto edited = DistanceGrid::fromMesh(mesh, {.cellSize = 0.05});
  auto plain = DistanceGrid::fromMesh(mesh.compactCopy(), {.cellSize = 0.05});
  ASSERT_TRUE(edited.ok() && plain.ok());
  EXPECT_EQ((*edited)->activeVoxelCount(), (*plain)->activeVoxelCount());
  // The line runs on to x = 3.6, through the place of the removed sphere between 2.5 and 3.5,
  // where a freed triangle read by mistake would change the values.
  for (double x = -1.2; x < 3.6; x += 0.1) EXPECT_EQ((*edited)->value({x, 0.01, 0}), (*plain)->value({x, 0.01, 0}));
}

TEST(DistanceGrid, IsAnImplicitForMarchingCubes) {
  // A band of one cell, as the metaball cache builds it, still meshes closed at cube = cell.
  const double cell = 0.05;
  auto grid = sphereGrid(1, {0.2, 0.1, 0}, cell);
  // The extra cell of margin keeps the surface away from the edge of the sampled box, where it
  // would be cut open.
  auto mesh = marchingCubes(*grid, {.bounds = grid->bounds().expanded(cell), .cubeSize = cell});
  ASSERT_TRUE(mesh.ok()) << mesh.error().message;
  expectClosedSphere(*mesh, {0.2, 0.1, 0}, 1, cell);
}

// One boolean operation with its exact volume. The operation is a plain function pointer, so all
// of them must share this signature.
struct CsgCase {
  const char* name;
  KernelResult<DistanceGridPtr> (*operation)(const DistanceGrid&, const DistanceGrid&);
  double volume;  // of two unit spheres one unit apart
  // Cell size of the second operand; the first always uses 0.02, so 0.03 tests operands on
  // different grids.
  double secondCell;
};

// Lens of two unit spheres at distance 1: pi (4r + d)(2r - d)^2 / 12.
constexpr double kLens = kPi * 5 / 12;
// With kLens about 1.309 and kBall about 4.189, the union is 7.069, the difference 2.880 and the
// intersection 1.309.
constexpr double kBall = 4.0 / 3.0 * kPi;

class GridCsgTest : public testing::TestWithParam<CsgCase> {};

TEST_P(GridCsgTest, TwoOverlappingSpheresComeWithinOnePercentOfTheAnalyticVolume) {
  const CsgCase& c = GetParam();
  auto a = sphereGrid(1, {0, 0, 0}, 0.02);
  auto b = sphereGrid(1, {1, 0, 0}, c.secondCell);
  auto combined = c.operation(*a, *b);
  ASSERT_TRUE(combined.ok()) << combined.error().message;
  // One star opens the result and the other the grid pointer inside it.
  auto mesh = meshDistanceGrid(**combined);
  ASSERT_TRUE(mesh.ok());
  EXPECT_TRUE(MeshTopology(*mesh).isClosed());
  EXPECT_NEAR(signedVolume(*mesh), c.volume, 0.01 * c.volume);
  // The operands are untouched.
  EXPECT_NEAR(signedVolume(meshDistanceGrid(*b).value()), kBall, 0.01 * kBall);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, GridCsgTest,
    testing::Values(CsgCase{"union", gridUnion, 2 * kBall - kLens, 0.02},
                    CsgCase{"difference", gridDifference, kBall - kLens, 0.02},
                    CsgCase{"intersection", gridIntersection, kLens, 0.02},
                    CsgCase{"union_of_different_cells", gridUnion, 2 * kBall - kLens, 0.03}),
    [](const auto& info) { return std::string(info.param.name); });

// Bad numbers must give InvalidArgument, while valid numbers that ask for too much give
// BudgetExceeded. NaN has its own cases because ordinary range comparisons with it are false.
TEST(DistanceGrid, RefusesSizesThatWouldHangOrExhaustMemory) {
  const DMesh3 sphere = test::makeIcosphere(2, 1, {}, MeshAttributes::none());
  struct Case {
    DistanceGridSettings settings;
    KernelErrorCode code;
  };
  const double nan = std::nan("");
  // The sphere is 2 wide, so a cell of 1e-6 means two million cells along each axis. At 0.01 the
  // surface alone, about 12.6 in area, spans over 100000 cell faces, far above a budget of 1000.
  for (const Case& c : {Case{{.cellSize = 0}, KernelErrorCode::InvalidArgument},
                        Case{{.cellSize = -0.1}, KernelErrorCode::InvalidArgument},
                        Case{{.cellSize = nan}, KernelErrorCode::InvalidArgument},
                        Case{{.cellSize = 0.1, .bandCells = 0.5}, KernelErrorCode::InvalidArgument},
                        Case{{.cellSize = 0.1, .bandCells = nan}, KernelErrorCode::InvalidArgument},
                        Case{{.cellSize = 1e-6}, KernelErrorCode::BudgetExceeded},
                        Case{{.cellSize = 0.01, .voxelBudget = 1000}, KernelErrorCode::BudgetExceeded}}) {
    auto grid = DistanceGrid::fromMesh(sphere, c.settings);
    ASSERT_FALSE(grid.ok()) << c.settings.cellSize;
    EXPECT_EQ(grid.error().code, c.code) << grid.error().message;
  }
  auto empty = DistanceGrid::fromMesh(DMesh3(), {});
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.error().code, KernelErrorCode::InvalidArgument);

  // A far-off mesh whose index range would overflow the grid's coordinates.
  DMesh3 far = sphere;
  // At 1e9 with cells of 0.1 the indices reach about 1e10, more than a 32-bit integer holds,
  // although the mesh itself is small.
  for (int v = 0; v < far.maxVertexId(); ++v) far.setVertex(v, far.vertex(v) + Vector3d{1e9, 0, 0});
  auto farGrid = DistanceGrid::fromMesh(far, {.cellSize = 0.1});
  ASSERT_FALSE(farGrid.ok());
  EXPECT_EQ(farGrid.error().code, KernelErrorCode::BudgetExceeded);
}

TEST(GridMesher, RefusesIsoValuesOutsideTheBandAndMeshesAnEmptyGridEmpty) {
  auto grid = sphereGrid(1, {}, 0.05, 3);  // band 0.15
  // Outside the band the grid holds only a constant, so there is no surface to extract; 0.16 is
  // just past the limit on either side.
  for (double iso : {0.16, -0.16, std::nan("")}) {
    auto mesh = meshDistanceGrid(*grid, {.isoValue = iso});
    ASSERT_FALSE(mesh.ok()) << iso;
    EXPECT_EQ(mesh.error().code, KernelErrorCode::InvalidArgument);
  }
  auto badAdaptivity = meshDistanceGrid(*grid, {.adaptivity = 1.5});
  EXPECT_FALSE(badAdaptivity.ok());
  auto tooMany = meshDistanceGrid(*grid, {.triangleBudget = 100});
  ASSERT_FALSE(tooMany.ok());
  EXPECT_EQ(tooMany.error().code, KernelErrorCode::BudgetExceeded);

  // An offset surface inside the band, and the empty intersection of two spheres apart.
  auto inner = meshDistanceGrid(*grid, {.isoValue = -0.1});
  ASSERT_TRUE(inner.ok());
  // The iso value -0.1 selects points 0.1 inside the unit sphere, so the surface has radius 0.9.
  expectClosedSphere(*inner, {}, 0.9, 0.05);
  // The centres are 5 apart and the radii 1, which leaves a gap of 3 that the narrow bands cannot
  // bridge.
  auto apart = gridIntersection(*grid, *sphereGrid(1, {5, 0, 0}, 0.05));
  ASSERT_TRUE(apart.ok());
  EXPECT_TRUE((*apart)->bounds().isEmpty());
  auto none = meshDistanceGrid(**apart);
  // An empty grid is a valid input: meshing succeeds and yields no triangles, so callers need not
  // treat an empty intersection as an error.
  ASSERT_TRUE(none.ok());
  EXPECT_EQ(none->triangleCount(), 0);
}

}  // namespace
}  // namespace morvane
