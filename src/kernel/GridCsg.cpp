/*
 * Combines two level sets into a new one. The three public functions differ only in the operation
 * they hand to combine, which brings the second grid onto the first's transform where needed, runs
 * the matching OpenVDB composite and wraps the output as a DistanceGrid. Exceptions thrown on the
 * way come back as an error result.
 */
#include "kernel/GridCsg.h"

#include <openvdb/tools/Composite.h>
#include <openvdb/tools/GridTransformer.h>

#include <exception>
#include <string>

#include "kernel/DistanceGridVdb.h"

namespace morvane {

namespace {

enum class Operation { Union, Difference, Intersection };

KernelResult<DistanceGridPtr> combine(const DistanceGrid& a, const DistanceGrid& b, Operation operation) {
  initializeOpenVdb();
  try {
    const openvdb::FloatGrid& first = *a.vdb().grid;
    openvdb::FloatGrid::ConstPtr second = b.vdb().grid;
    // The composites pair voxels by index, so both grids need one transform: with cells of 0.02
    // and 0.04, index 10 would mean 0.2 in one grid and 0.4 in the other.
    if (second->transform() != first.transform()) {
      // The second grid's own background is kept, so the two band widths may still differ after
      // resampling.
      auto resampled = openvdb::FloatGrid::create(second->background());
      resampled->setTransform(first.transform().copy());
      resampled->setGridClass(openvdb::GRID_LEVEL_SET);
      openvdb::tools::resampleToMatch<openvdb::tools::BoxSampler>(*second, *resampled);
      second = resampled;
    }
    // The *Copy forms: the in-place ones leave their second grid partly emptied.
    openvdb::FloatGrid::Ptr out;
    switch (operation) {
      case Operation::Union: out = openvdb::tools::csgUnionCopy(first, *second); break;
      case Operation::Difference: out = openvdb::tools::csgDifferenceCopy(first, *second); break;
      case Operation::Intersection: out = openvdb::tools::csgIntersectionCopy(first, *second); break;
    }
    return std::make_shared<const DistanceGrid>(std::make_unique<const DistanceGrid::Vdb>(DistanceGrid::Vdb{out}));
  } catch (const std::exception& e) {
    return kernelError(KernelErrorCode::OperationFailed, std::string("grid boolean failed: ") + e.what());
  }
}

}  // namespace

KernelResult<DistanceGridPtr> gridUnion(const DistanceGrid& a, const DistanceGrid& b) {
  return combine(a, b, Operation::Union);
}

KernelResult<DistanceGridPtr> gridDifference(const DistanceGrid& a, const DistanceGrid& b) {
  return combine(a, b, Operation::Difference);
}

KernelResult<DistanceGridPtr> gridIntersection(const DistanceGrid& a, const DistanceGrid& b) {
  return combine(a, b, Operation::Intersection);
}

}  // namespace morvane
