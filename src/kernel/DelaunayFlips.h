#pragma once
// Edge flips towards a Delaunay triangulation of a surface, moving no vertex: an edge shared by
// two triangles is flipped when the two angles facing it add up to more than 180 degrees (the
// triangles are thin) and the flip keeps the pair's normal within 15 degrees, or when one of the
// two is folded over (its normal more than 60 degrees off the surface's, as the corners' input
// normals give it) and the flip gives two triangles that are not; the new edge must not exist yet. Removes the caps and needles a vertex-subset simplifier leaves on flat
// and gently curved parts (three nearly collinear corners, whose normals are noise), which shade
// as blotches and dents. Manifold edges only; a closed mesh stays closed, each triangle keeps its
// winding. Cost: a few passes of O(n log n), each flipping a set of disjoint triangle pairs.

#include <cstddef>
#include <span>
#include <vector>

namespace morvane {

// Flips in `indices` (three per triangle) over `positions` and the input surface's `normals`
// (three floats per vertex each; normals of any length). Returns the number of flips made.
std::size_t delaunayFlips(std::vector<unsigned int>& indices, std::span<const float> positions,
                          std::span<const float> normals);

}  // namespace morvane
