#pragma once
// Extrude: the copied surface is thickened along its normals by `thickness`: every vertex gets an
// offset copy at its position plus its unit normal times the thickness, the offset surface keeps
// the triangles, the input surface is turned round, and the boundary loops are stitched. A closed
// input becomes a shell, an open patch a closed slab. Colours are kept with alpha 1 (the mask is
// cleared). O(n). Refused for a mesh with non-manifold edges.

#include "meshops/MeshJob.h"

namespace morvane {

class ExtrudeJob final : public MeshJob {
public:
    /// Offset along the unit normals; the owner refuses 0 or below.
    float thickness = 1.0f;

protected:
    KernelStatus work(std::stop_token stop) override;
};

}  // namespace morvane
