#pragma once
// Extract: the fully masked triangles (every corner's mask exactly 0) of the copied mesh become a
// new mesh. Each used vertex gets the next new index at its first use, in triangle order; its
// colour comes with alpha 1. No kernel work; O(n). An empty result is a valid result here: the
// owner decides what it means.

#include "meshops/MeshJob.h"

namespace morvane {

class ExtractJob final : public MeshJob {
protected:
    KernelStatus work(std::stop_token stop) override;
};

}  // namespace morvane
