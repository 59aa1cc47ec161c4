#pragma once
// Exact narrow-band signed distance of a closed triangle mesh, sampled at the lattice points
// (i, j, k) * cellSize and returned as 8^3 blocks (the leaf layout of DistanceGrid's tree).
//
// Distances: exact point-triangle distances. Triangles are binned to the 16^3-point tiles their
// band reaches (a parallel sort); each tile is then filled on its own, rasterising every triangle
// only over the lattice points of the slab around its plane, so the cost is about one closest-point
// test per band point near each triangle, plus O(n log n) for the binning.
// Signs: winding numbers along lattice columns parallel to z. A column's crossings with the mesh are
// found with exact orientation tests on xy coordinates snapped to 2^-30 cells (a column through an
// edge or a corner is counted once), so a closed mesh is crossed as often upwards as downwards and a
// point is inside exactly when its winding number is not zero: overlapping closed parts give their
// union, a reversed inner shell a cavity. A point inside whose nearest surface has a non-zero
// winding behind it too (its side of that surface told by the angle-weighted pseudo-normal) lies
// next to a buried surface (overlaps, self-intersections) and reads as deep inside, so no surface
// is left inside the union.
//
// Requires a closed, consistently oriented surface (isClosedOrientedSurface); on any other mesh the
// signs follow the crossings and are meaningless.

#include <array>
#include <cstdint>
#include <functional>

#include "kernel/DMesh3.h"

namespace morvane {

struct NarrowBandBlock {
  static constexpr int kSize = 8;
  static constexpr int kPoints = kSize * kSize * kSize;

  std::array<std::int32_t, 3> origin;  // lattice index of point (0, 0, 0); multiples of kSize
  // Signed distances in world units, point (x, y, z) at (x * kSize + y) * kSize + z. Points outside
  // the band read the band's half width with their side's sign.
  std::array<float, kPoints> values;
  // Bit p % 64 of word p / 64: point p lies in the band (distance below bandCells cells).
  std::array<std::uint64_t, kPoints / 64> inBand;
};

// True when every triangle side is matched by an opposite side between the same two positions
// (a closed surface, consistently oriented; seams of coincident vertices count as joined). Tested by
// a 64-bit hash sum, so an open mesh passes by chance with odds of about 2^-64. O(n), parallel.
bool isClosedOrientedSurface(const DMesh3& mesh);

using NarrowBandSink = std::function<void(const NarrowBandBlock&)>;

// Hands every block holding lattice points closer than bandCells cells to the surface to the sink,
// once, from worker threads (concurrently, in no set order; the block is valid during the call).
// cellSize > 0, bandCells >= 1 and the mesh's lattice indices within +-2^30 (the caller checks).
void narrowBandDistance(const DMesh3& mesh, double cellSize, double bandCells, const NarrowBandSink& sink);

}  // namespace morvane
