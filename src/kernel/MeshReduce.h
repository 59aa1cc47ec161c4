#pragma once
// Reduction of a mesh to a target vertex count by edge collapses (meshoptimizer's quadric
// simplifier), then compaction. Surviving vertices keep their positions and attributes; collapses
// move no vertex, so the result is a subset of the input's vertices. The simplifier stops on
// triangle counts, so it is run again on its own output, aiming at the vertices still to remove,
// until the target is met or it can collapse no more. It does not test the link condition, so the
// small pockets it now and then folds (fins, tetrahedra hanging at an edge) are removed after each
// run, so that a closed input stays closed and manifold. Its flip test also lets through caps
// (three nearly collinear corners, common where a flat subdivision put vertices on straight
// edges) and triangles folded over their neighbours, which shade as blotches and dents: edge flips
// towards a Delaunay triangulation, guarded by the input's normals, mend them at the end
// (DelaunayFlips.h).
// Cost: about O(n log n), spread over the cores in chunks; 1 M triangles to 10 % in about 0.4 s.

#include "kernel/DMesh3.h"
#include "kernel/KernelResult.h"

namespace morvane {

struct ReduceSettings {
  int targetVertexCount = 0;
  // Keep every boundary vertex where it is (the boundary keeps its shape).
  bool preserveBoundary = true;
  // Largest deformation allowed, relative to the mesh's extent; 1 lets the count decide alone.
  float maxError = 1.0f;
  // Large meshes are first reduced in spatial chunks in parallel; false runs the simplifier over
  // the whole mesh only, on one thread (the quality the chunked run must keep).
  bool parallelChunks = true;
};

// Compact result whose vertexCount() is the count reached: the target; more where the simplifier
// could not go further (topology, locked boundary, maxError); rarely one or two fewer, when the
// very last collapse folded a pocket. A target at or above the input's count returns the compact
// input. Refuses a target below 3 and a maxError outside 0..1.
KernelResult<DMesh3> reduceToVertexCount(const DMesh3& mesh, const ReduceSettings& settings);

}  // namespace morvane
