#include "platform/gfx/DirtyBlocks.h"

#include <algorithm>

namespace morvane {

void DirtyBlocks::resize(std::size_t elementCount) {
    elements_ = elementCount;
    bits_.assign((blockCount() + 63) / 64, 0);
    any_ = false;
}

void DirtyBlocks::markAll() { mark(0, elements_); }

void DirtyBlocks::mark(std::size_t first, std::size_t count) {
    if (count == 0 || first >= elements_) return;
    const std::size_t last = (std::min(first + count, elements_) - 1) / kBlockSize;
    for (std::size_t block = first / kBlockSize; block <= last; ++block)
        bits_[block / 64] |= std::uint64_t{1} << (block % 64);
    any_ = true;
}

void DirtyBlocks::clear() {
    std::fill(bits_.begin(), bits_.end(), 0);
    any_ = false;
}

}  // namespace morvane
