#pragma once
// Uniform remesh of the copied mesh towards an edge length: isotropic passes (split, collapse,
// flip, relax) until a pass changes nothing or `iterations` passes have run, optionally smoothed,
// optionally projected back onto the input after every pass. Colours and (gloss, metalness) are
// re-sampled from the input by closest point; the mask is cleared. Cost: O(n log n) per pass in
// the output size.

#include "meshops/MeshJob.h"

namespace morvane {

class RemeshJob final : public MeshJob {
public:
    /// Target edge length, in the mesh's own units; the kernel refuses 0 or below.
    float threeshold = 0.0f;
    int iterations = 10;
    bool smooth = false;
    /// Project every pass back onto the input surface (keeps the shape).
    bool preserve_topology = false;

    /// Passes that ran.
    int passes = 0;

protected:
    KernelStatus work(std::stop_token stop) override;
};

}  // namespace morvane
