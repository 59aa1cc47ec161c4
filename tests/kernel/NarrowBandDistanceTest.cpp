#include <gtest/gtest.h>

#include <tbb/task_arena.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "KernelFixtures.h"
#include "kernel/ConnectedComponents.h"
#include "kernel/DMeshAABBTree3.h"
#include "kernel/DistanceGrid.h"
#include "kernel/GridMesher.h"
#include "kernel/MeshMeasures.h"
#include "kernel/MeshTopology.h"
#include "kernel/NarrowBandDistance.h"

namespace morvane {
namespace {

constexpr double kPi = std::numbers::pi;

// An icosphere with radial bumps: closed, non-convex.
DMesh3 bumpySphere(int levels) {
  DMesh3 mesh = test::makeIcosphere(levels, 1, {}, MeshAttributes::none());
  for (int v = 0; v < mesh.maxVertexId(); ++v) {
    const Vector3d p = mesh.vertex(v);
    mesh.setVertex(v, p * (1 + 0.25 * std::sin(3 * p.x + 0.5) * std::cos(2 * p.y - 0.3)));
  }
  return mesh;
}

DMesh3 reversed(DMesh3 mesh) {
  mesh.reverseOrientation();
  return mesh;
}

// A box whose corners, sides and faces lie on lattice points, rows and planes of cell 0.1: columns
// run through its corners, along its diagonals and inside its vertical faces.
DMesh3 latticeBox() {
  const Vector3d lo{-0.5, -0.3, -0.4}, hi{0.6, 0.5, 0.3};
  std::vector<Vector3d> corners;
  for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
  const std::vector<std::int32_t> triangles = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                               2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
  return DMesh3::fromArrays(corners, triangles).value();
}

// The exact distance to the nearest triangle and the generalised winding number (the solid angles
// of the triangles over 4 pi), by brute force.
struct Exact {
  double distance;
  double winding;
};

Exact bruteForce(const DMesh3& mesh, const Vector3d& p) {
  double distance2 = AxisAlignedBox3d::kInf, solidAngle = 0;
  for (int t = 0; t < mesh.maxTriangleId(); ++t) {
    const Index3i tri = mesh.triangle(t);
    const Vector3d a = mesh.vertex(tri[0]), b = mesh.vertex(tri[1]), c = mesh.vertex(tri[2]);
    distance2 = std::min(distance2, closestPointOnTriangle(p, a, b, c).distanceSquared);
    const Vector3d x = a - p, y = b - p, z = c - p;
    const double lx = x.length(), ly = y.length(), lz = z.length();
    solidAngle += 2 * std::atan2(x.dot(y.cross(z)), lx * ly * lz + x.dot(y) * lz + x.dot(z) * ly + y.dot(z) * lx);
  }
  return {std::sqrt(distance2), solidAngle / (4 * kPi)};
}

struct BruteForceCase {
  const char* name;
  std::function<DMesh3()> mesh;
  double cell;
  double band;
};

class NarrowBandBruteForce : public testing::TestWithParam<BruteForceCase> {};

// At every lattice point around the mesh: inside the band the exact distance with the side's sign,
// beyond it the band's width with the side's sign, and the band is exactly the active voxels.
TEST_P(NarrowBandBruteForce, MatchesExactDistancesAndSidesAtEveryLatticePoint) {
  const BruteForceCase& c = GetParam();
  const DMesh3 mesh = c.mesh();
  ASSERT_TRUE(isClosedOrientedSurface(mesh));
  auto grid = DistanceGrid::fromMesh(mesh, {.cellSize = c.cell, .bandCells = c.band});
  ASSERT_TRUE(grid.ok()) << grid.error().message;
  const double band = c.band * c.cell;
  EXPECT_NEAR((*grid)->bandWidth(), band, 1e-7);

  const AxisAlignedBox3d box = mesh.bounds().expanded(band + 2 * c.cell);
  int wrongSide = 0, wrongDistance = 0, inBand = 0, onBandEdge = 0;
  std::string first;
  for (int i = int(std::floor(box.min.x / c.cell)); i <= int(std::ceil(box.max.x / c.cell)); ++i) {
    for (int j = int(std::floor(box.min.y / c.cell)); j <= int(std::ceil(box.max.y / c.cell)); ++j) {
      for (int k = int(std::floor(box.min.z / c.cell)); k <= int(std::ceil(box.max.z / c.cell)); ++k) {
        const Vector3d p = Vector3d{double(i), double(j), double(k)} * c.cell;
        const Exact exact = bruteForce(mesh, p);
        const double value = (*grid)->value(p);
        if (std::abs(exact.distance - band) < 1e-9) ++onBandEdge;
        if (exact.distance < band) ++inBand;
        if (exact.distance < 1e-9) continue;  // on the surface: either side
        const bool inside = std::abs(exact.winding) > 0.5;
        const double expected = std::min(exact.distance, band);
        const bool sideOk = (value < 0) == inside, distanceOk = std::abs(std::abs(value) - expected) < 1e-6;
        wrongSide += !sideOk;
        wrongDistance += !distanceOk;
        if ((!sideOk || !distanceOk) && first.empty()) {
          first = "at (" + std::to_string(i) + ", " + std::to_string(j) + ", " + std::to_string(k) + "): value " +
                  std::to_string(value) + ", exact " + std::to_string(exact.distance) + ", winding " +
                  std::to_string(exact.winding);
        }
      }
    }
  }
  EXPECT_EQ(wrongSide, 0) << first;
  EXPECT_EQ(wrongDistance, 0) << first;
  EXPECT_GT(inBand, 100);
  EXPECT_LE(std::abs((*grid)->activeVoxelCount() - inBand), onBandEdge);
}

INSTANTIATE_TEST_SUITE_P(
    Meshes, NarrowBandBruteForce,
    testing::Values(BruteForceCase{"bumpy_sphere", [] { return bumpySphere(2); }, 0.12, 1},
                    BruteForceCase{"bumpy_sphere_wide_band", [] { return bumpySphere(2); }, 0.15, 3},
                    // Inside-out: still the same solid, as OpenVDB's conversion reads it.
                    BruteForceCase{"reversed_bumpy_sphere", [] { return reversed(bumpySphere(2)); }, 0.12, 1},
                    // Triangles much smaller than a cell.
                    BruteForceCase{"fine_bumpy_sphere", [] { return bumpySphere(3); }, 0.35, 1},
                    BruteForceCase{"lattice_box", latticeBox, 0.1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NarrowBandDistance, OverlappingPartsOfOneMeshGiveTheirUnionWithNothingBuriedInside) {
  // Two unit spheres one apart, appended into one self-intersecting mesh.
  const Vector3d first{0.013, -0.007, 0.021}, second = first + Vector3d{1, 0, 0};
  DMesh3 mesh = test::makeIcosphere(4, 1, first, MeshAttributes::none());
  mesh.append(test::makeIcosphere(4, 1, second, MeshAttributes::none()));
  ASSERT_TRUE(isClosedOrientedSurface(mesh));
  const double cell = 0.04;
  auto grid = DistanceGrid::fromMesh(mesh, {.cellSize = cell});
  ASSERT_TRUE(grid.ok()) << grid.error().message;
  auto surface = meshDistanceGrid(**grid);
  ASSERT_TRUE(surface.ok());
  EXPECT_TRUE(MeshTopology(*surface).isClosed());
  EXPECT_EQ(findConnectedComponents(*surface).size(), 1u);
  const double lens = kPi * 5 / 12, ball = 4.0 / 3.0 * kPi;
  EXPECT_NEAR(signedVolume(*surface), 2 * ball - lens, 0.01 * (2 * ball - lens));
  // On each sphere's surface where it lies three cells or more inside the other, the solid is
  // farther than the band: the buried surface leaves no trace.
  int buried = 0;
  for (double theta = 0.05; theta < kPi; theta += 0.1) {
    for (double phi = 0; phi < 2 * kPi; phi += 0.1) {
      const Vector3d direction{std::cos(theta), std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi)};
      for (const auto& [centre, other] : {std::pair{first, second}, std::pair{second, first}}) {
        const Vector3d p = centre + direction;
        if (distance(p, other) > 1 - 3 * cell) continue;
        ++buried;
        EXPECT_FLOAT_EQ((*grid)->value(p), -(*grid)->bandWidth()) << p.x << " " << p.y << " " << p.z;
      }
    }
  }
  EXPECT_GT(buried, 100);
}

TEST(NarrowBandDistance, GridDoesNotDependOnTheThreadCount) {
  const DMesh3 mesh = bumpySphere(4);
  auto parallel = DistanceGrid::fromMesh(mesh, {.cellSize = 0.03});
  KernelResult<DistanceGridPtr> serial = kernelError(KernelErrorCode::OperationFailed, "not run");
  tbb::task_arena(1).execute([&] { serial = DistanceGrid::fromMesh(mesh, {.cellSize = 0.03}); });
  ASSERT_TRUE(parallel.ok() && serial.ok());
  EXPECT_EQ((*parallel)->activeVoxelCount(), (*serial)->activeVoxelCount());
  int differing = 0;
  for (double x = -1.3; x < 1.3; x += 0.0173) {
    for (double y = -1.3; y < 1.3; y += 0.0311) {
      differing += (*parallel)->value({x, y, 0.1 * x}) != (*serial)->value({x, y, 0.1 * x});
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(NarrowBandDistance, ClosedSurfacesAreToldFromOpenAndInconsistentOnes) {
  // Level 4: the hole is smaller than a cell.
  DMesh3 holed = test::makeIcosphere(4, 1, {}, MeshAttributes::none());
  holed.removeTriangle(7);
  DMesh3 flipped = test::makeIcosphere(4, 1, {}, MeshAttributes::none());
  const Index3i t = flipped.triangle(3);
  flipped.setTriangle(3, {t[0], t[2], t[1]});
  // Every triangle with vertices of its own: closed by position, as a mesh cut along uv seams is.
  const DMesh3 sphere = test::makeIcosphere(4, 1, {}, MeshAttributes::none());
  std::vector<Vector3d> corners;
  std::vector<std::int32_t> soup;
  for (int i = 0; i < sphere.maxTriangleId(); ++i) {
    for (int v : sphere.triangle(i)) {
      soup.push_back(static_cast<std::int32_t>(corners.size()));
      corners.push_back(sphere.vertex(v));
    }
  }
  const DMesh3 seams = DMesh3::fromArrays(corners, soup).value();
  struct Case {
    const char* name;
    const DMesh3& mesh;
    bool closed;
  };
  for (const Case& c : {Case{"sphere", sphere, true}, Case{"seams", seams, true}, Case{"holed", holed, false},
                        Case{"flipped", flipped, false}}) {
    EXPECT_EQ(isClosedOrientedSurface(c.mesh), c.closed) << c.name;
    // Open and inconsistent meshes take OpenVDB's conversion and still get a grid.
    auto grid = DistanceGrid::fromMesh(c.mesh, {.cellSize = 0.1});
    ASSERT_TRUE(grid.ok()) << c.name;
    EXPECT_LT((*grid)->value({0, 0, 0}), 0) << c.name;
    EXPECT_GT((*grid)->value({0, 0, 1.02}), 0) << c.name;
  }
  EXPECT_FALSE(isClosedOrientedSurface(test::makeGridPatch(3)));
}

}  // namespace
}  // namespace morvane
