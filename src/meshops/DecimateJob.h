#pragma once
// Decimation: the copied mesh is reduced by edge collapses to a target vertex count, the
// boundary held in place. Surviving vertices keep their positions and colours (alpha 1).
// `reached` is the count the reducer got to: the target, or more where it could not go further.
// Cost: about O(n log n), spread over the cores (MeshReduce.h).

#include "meshops/MeshJob.h"

namespace morvane {

class DecimateJob final : public MeshJob {
public:
    int targetVertexCount = 0;

    int reached = 0;

protected:
    KernelStatus work(std::stop_token stop) override;
};

}  // namespace morvane
