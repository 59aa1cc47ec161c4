#pragma once
// Hole filling: the boundary loop of the copied mesh with the most vertices is closed by a patch
// remeshed towards `edgeLength` and, when `smooth` is set, faired into the surrounding surface.
// The input's vertices and triangles stay as they are; the patch is appended, its vertices
// coloured with the loop's mean colour. Refused (OperationFailed) for a mesh without a hole.

#include "meshops/MeshJob.h"

namespace morvane {

class HoleFillJob final : public MeshJob {
public:
    /// Above 0.
    float edgeLength = 0.0f;
    bool smooth = true;

    // What the fill reached.
    int loopVertexCount = 0;
    int newTriangleCount = 0;
    bool smoothed = false;

protected:
    KernelStatus work(std::stop_token stop) override;
};

}  // namespace morvane
