#pragma once
// Whole-mesh measures over the live triangles. O(n), parallel.

#include "kernel/DMesh3.h"

namespace morvane {

// Signed enclosed volume (divergence theorem); positive for a closed mesh wound outwards.
double signedVolume(const DMesh3& mesh);
double surfaceArea(const DMesh3& mesh);
// Mean length of the triangle sides (each shared side counted once per triangle).
double meanEdgeLength(const DMesh3& mesh);

}  // namespace morvane
