#pragma once
// Extrude: the copied surface is thickened along its normals: every vertex gets an offset copy at
// its position plus its normal, cut to `thickness` where it is longer, so the unit normals of a
// render mesh offset by min(thickness, 1). The offset surface keeps the triangles, the input
// surface is turned round, and the boundary loops are stitched. A closed input becomes a shell,
// an open patch a closed slab. Colours are kept with alpha 1 (the mask is cleared). O(n).
// Refused for a mesh with non-manifold edges.

#include "meshops/MeshJob.h"

namespace morvane {

class ExtrudeJob final : public MeshJob {
public:
    /// The longest offset along a normal. Refused at 0 or below: no thickness would leave a
    /// zero-width shell, a copy lying on the input, and a negative one a shell turned inside out.
    float thickness = 1.0f;

protected:
    KernelStatus work(std::stop_token stop) override;
};

}  // namespace morvane
