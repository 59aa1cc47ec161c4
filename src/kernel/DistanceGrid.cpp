#include "kernel/DistanceGrid.h"

#include <openvdb/tools/Interpolation.h>
#include <openvdb/tools/MeshToVolume.h>
#include <openvdb/tools/SignedFloodFill.h>
#include <tbb/enumerable_thread_specific.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kernel/DistanceGridVdb.h"
#include "kernel/MeshMeasures.h"
#include "kernel/NarrowBandDistance.h"

namespace morvane {

namespace {

// Index range kept well inside OpenVDB's 32-bit coordinates.
constexpr double kMaxIndex = double(1 << 30);
// Widest band the exact builder takes: its work grows with the cube of the band around each small
// triangle, while OpenVDB widens a band by dilation.
constexpr double kMaxExactBandCells = 3;

// The live triangles of a DMesh3 in OpenVDB's mesh adapter interface, in index space and double
// precision (no float copy of the positions).
class MeshAdapter {
 public:
  MeshAdapter(const DMesh3& mesh, double cellSize) : mesh_(mesh), scale_(1 / cellSize) {
    if (mesh.isCompact()) return;
    live_.reserve(static_cast<std::size_t>(mesh.triangleCount()));
    for (int t = 0; t < mesh.maxTriangleId(); ++t) {
      if (mesh.isTriangle(t)) live_.push_back(t);
    }
  }
  std::size_t polygonCount() const { return static_cast<std::size_t>(mesh_.triangleCount()); }
  std::size_t pointCount() const { return static_cast<std::size_t>(mesh_.maxVertexId()); }
  std::size_t vertexCount(std::size_t) const { return 3; }
  void getIndexSpacePoint(std::size_t n, std::size_t corner, openvdb::Vec3d& pos) const {
    const int t = live_.empty() ? static_cast<int>(n) : live_[n];
    const Vector3d p = mesh_.vertex(mesh_.triangle(t)[corner]) * scale_;
    pos = openvdb::Vec3d(p.x, p.y, p.z);
  }

 private:
  const DMesh3& mesh_;
  double scale_;
  std::vector<int> live_;
};

KernelStatus checkSettings(const DMesh3& mesh, const DistanceGridSettings& s) {
  if (!(std::isfinite(s.cellSize) && s.cellSize > 0)) {
    return kernelError(KernelErrorCode::InvalidArgument, "distance grid cell size must be above zero");
  }
  if (!(std::isfinite(s.bandCells) && s.bandCells >= 1)) {
    return kernelError(KernelErrorCode::InvalidArgument, "distance grid band must be at least one cell");
  }
  if (mesh.triangleCount() == 0) return kernelError(KernelErrorCode::InvalidArgument, "mesh has no triangles");
  const AxisAlignedBox3d box = mesh.bounds().expanded(s.bandCells * s.cellSize);
  for (int axis = 0; axis < 3; ++axis) {
    if (std::max(std::abs(box.min[axis]), std::abs(box.max[axis])) / s.cellSize > kMaxIndex) {
      return kernelError(KernelErrorCode::BudgetExceeded, "mesh is too large for this cell size");
    }
  }
  // The band is a shell about 2 * bandCells cells thick around the surface; one more cell covers
  // the voxels the band's edge cuts.
  const double estimate = surfaceArea(mesh) / (s.cellSize * s.cellSize) * (2 * s.bandCells + 1);
  if (!(estimate <= static_cast<double>(s.voxelBudget))) {
    return kernelError(KernelErrorCode::BudgetExceeded,
                       "distance grid would hold about " + std::to_string(estimate) + " voxels");
  }
  return {};
}

// The exact builder's blocks become the grid's leaves; the tiles between them are signed by
// OpenVDB's scan-line flood fill (the leaves are signed already).
openvdb::FloatGrid::Ptr exactGrid(const DMesh3& mesh, const DistanceGridSettings& s,
                                  const openvdb::math::Transform& transform) {
  using Leaf = openvdb::FloatTree::LeafNodeType;
  static_assert(Leaf::SIZE == NarrowBandBlock::kPoints);
  const float background = static_cast<float>(s.bandCells * s.cellSize);
  tbb::enumerable_thread_specific<std::vector<std::unique_ptr<Leaf>>> leaves;
  narrowBandDistance(mesh, s.cellSize, s.bandCells, [&](const NarrowBandBlock& block) {
    auto leaf = std::make_unique<Leaf>(openvdb::Coord(block.origin[0], block.origin[1], block.origin[2]), background);
    std::copy(block.values.begin(), block.values.end(), leaf->buffer().data());
    for (std::size_t w = 0; w < block.inBand.size(); ++w) {
      leaf->getValueMask().template getWord<openvdb::Index64>(static_cast<openvdb::Index>(w)) = block.inBand[w];
    }
    leaves.local().push_back(std::move(leaf));
  });
  auto grid = openvdb::FloatGrid::create(background);
  grid->setTransform(transform.copy());
  grid->setGridClass(openvdb::GRID_LEVEL_SET);
  for (auto& list : leaves) {
    for (auto& leaf : list) grid->tree().addLeaf(leaf.release());
  }
  openvdb::tools::signedFloodFill(grid->tree(), /*threaded=*/true, /*grainSize=*/1, /*minLevel=*/1);
  return grid;
}

}  // namespace

void initializeOpenVdb() {
  static std::once_flag once;
  std::call_once(once, [] { openvdb::initialize(); });
}

KernelResult<DistanceGridPtr> DistanceGrid::fromMesh(const DMesh3& mesh, const DistanceGridSettings& settings) {
  if (auto ok = checkSettings(mesh, settings); !ok) return ok.error();
  initializeOpenVdb();
  try {
    const auto transform = openvdb::math::Transform::createLinearTransform(settings.cellSize);
    openvdb::FloatGrid::Ptr grid;
    // Closed meshes get exact distances and winding-number signs; open or inconsistently wound ones,
    // and wide bands, OpenVDB's conversion, whose flood fill from the outside copes with gaps.
    if (settings.bandCells <= kMaxExactBandCells && isClosedOrientedSurface(mesh)) {
      grid = exactGrid(mesh, settings, *transform);
    } else {
      const float band = static_cast<float>(settings.bandCells);
      grid = openvdb::tools::meshToVolume<openvdb::FloatGrid>(MeshAdapter(mesh, settings.cellSize), *transform,
                                                              band, band);
    }
    return std::make_shared<const DistanceGrid>(std::make_unique<const Vdb>(Vdb{std::move(grid)}));
  } catch (const std::exception& e) {
    return kernelError(KernelErrorCode::OperationFailed, std::string("distance grid failed: ") + e.what());
  }
}

DistanceGrid::DistanceGrid(std::unique_ptr<const Vdb> vdb) : vdb_(std::move(vdb)) {
  const openvdb::FloatGrid& grid = *vdb_->grid;
  cellSize_ = grid.voxelSize()[0];
  bandWidth_ = grid.background();
  const openvdb::CoordBBox box = grid.evalActiveVoxelBoundingBox();
  if (!box.empty()) {
    const openvdb::Vec3d lo = grid.indexToWorld(box.min()), hi = grid.indexToWorld(box.max());
    bounds_ = {{lo.x(), lo.y(), lo.z()}, {hi.x(), hi.y(), hi.z()}};
  }
}

DistanceGrid::~DistanceGrid() = default;

double DistanceGrid::value(const Vector3d& p) const {
  // A non-registering accessor per call: cheap to make, and each thread has its own.
  openvdb::tree::ValueAccessor<const openvdb::FloatTree, false> accessor(vdb_->grid->tree());
  const Vector3d index = p / cellSize_;
  // Far points (and NaN) read as outside; this also keeps the sampler's integer coordinates valid.
  if (!(std::abs(index.x) < kMaxIndex && std::abs(index.y) < kMaxIndex && std::abs(index.z) < kMaxIndex)) {
    return bandWidth_;
  }
  return openvdb::tools::BoxSampler::sample(accessor, openvdb::Vec3R(index.x, index.y, index.z));
}

std::int64_t DistanceGrid::activeVoxelCount() const {
  return static_cast<std::int64_t>(vdb_->grid->activeVoxelCount());
}

}  // namespace morvane
