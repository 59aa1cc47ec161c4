#pragma once
// Two-sided Hausdorff distance between two surfaces, sampled: every triangle of each mesh is
// sampled at its corners, edge midpoints and centroid, and the largest distance from a sample to
// the other surface (exact closest point on its triangles) is taken both ways. Used to judge how
// far a reduced or rebuilt mesh strays from its input. Cost: a tree build per mesh and seven
// closest-point queries per triangle, parallel.

#include "kernel/DMesh3.h"
#include "kernel/KernelResult.h"

namespace morvane {

struct HausdorffDistance {
  double aToB = 0;  // farthest sample of a from b
  double bToA = 0;
  double twoSided() const { return aToB > bToA ? aToB : bToA; }
};

// Refuses a mesh without triangles or with non-finite positions.
KernelResult<HausdorffDistance> hausdorffDistance(const DMesh3& a, const DMesh3& b);

}  // namespace morvane
