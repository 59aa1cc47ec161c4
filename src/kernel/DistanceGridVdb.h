#pragma once
// The OpenVDB side of DistanceGrid, for the kernel's OpenVDB files (DistanceGrid.cpp,
// GridCsg.cpp, GridMesher.cpp) only, so OpenVDB stays out of the kernel's public headers.

#include <openvdb/openvdb.h>

#include "kernel/DistanceGrid.h"

namespace morvane {

struct DistanceGrid::Vdb {
  openvdb::FloatGrid::ConstPtr grid;  // level set: uniform linear transform, background = band width
};

// openvdb::initialize(), once per process; every entry point that touches OpenVDB calls it.
void initializeOpenVdb();

}  // namespace morvane
