#pragma once
// The tool list of the palette. The brush kernels switch on a tool's position in the list, so
// the list is declared here in kernel-table order: each entry names the kernel row it runs, or
// none for a tool whose work is done by a flag of the brush pass (smooth, mask, paint) or by
// another component (trim, insert tools). The smooth, mask and paint tools sit on rows without a
// kernel, so only their flags act.

#include "sculpt/sculptToolsSelection.h"

#include <vector>

namespace morvane {

struct SculptToolList {
    static constexpr int kNoKernel = -1;

    struct Entry {
        /// The kernel-table row the tool runs (its position), or kNoKernel.
        int kernelRow = kNoKernel;
        sculptToolsSelection::tool tool;
    };

    static constexpr int kSmoothIndex = 7;
    static constexpr int kMaskIndex = 10;
    static constexpr int kPaintIndex = 15;
    /// Selected at start.
    static constexpr int kStartIndex = 1;

    /// Every tool in list order.
    static const std::vector<Entry>& entries();
    /// The records alone, for the palette.
    static std::vector<sculptToolsSelection::tool> defaultTools();
};

}  // namespace morvane
