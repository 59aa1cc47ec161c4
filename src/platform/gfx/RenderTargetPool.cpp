/*
 * Keeps returned render targets in a free list and hands them out again by size and depth. A
 * target that is out belongs wholly to its taker, and the pool learns of it again only through
 * release.
 */
#include "platform/gfx/RenderTargetPool.h"

#include <algorithm>

namespace morvane {

std::unique_ptr<RenderTarget> RenderTargetPool::get(int width, int height, RenderTarget::Depth depth,
                                                    FilterMode filter) {
    // Clamped as RenderTarget does it, so a request for 0 x 0 finds a pooled 1 x 1 target.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The filter is left out of the match because it can be changed on an existing target.
    const auto match = std::find_if(free_.begin(), free_.end(), [&](const Entry& entry) {
        const RenderTarget& t = *entry.target;
        return t.width() == width && t.height() == height && t.depth() == depth;
    });
    if (match == free_.end()) return std::make_unique<RenderTarget>(width, height, depth, filter);
    std::unique_ptr<RenderTarget> target = std::move(match->target);
    free_.erase(match);
    if (target->filter() != filter) target->setFilter(filter);
    return target;
}

void RenderTargetPool::release(std::unique_ptr<RenderTarget> target) {
    // A target drawing over another's depth cannot serve a later request for depth of its own.
    if (target && !target->sharesDepth()) free_.push_back({std::move(target), true});
}

// A released target survives the first trim, which clears its mark, and is freed by the second
// unless taken in between.
void RenderTargetPool::trim() {
    std::erase_if(free_, [](const Entry& entry) { return !entry.usedSinceTrim; });
    for (Entry& entry : free_) entry.usedSinceTrim = false;
}

}  // namespace morvane
