#pragma once
// Temporary render targets: taken for a pass and handed back, so effects that need scratch
// targets every frame do not allocate them every frame.

#include "platform/gfx/RenderTarget.h"

#include <memory>
#include <vector>

namespace morvane {

class RenderTargetPool {
public:
    // A target of that size and depth with the filter set: a returned one when one matches,
    // else a new one.
    std::unique_ptr<RenderTarget> get(int width, int height, RenderTarget::Depth depth = RenderTarget::Depth::None,
                                      FilterMode filter = FilterMode::Bilinear);
    // Hands a target back for reuse; null is ignored, and one sharing another's depth is freed.
    void release(std::unique_ptr<RenderTarget> target);
    // Frees the returned targets that nobody took since the previous trim.
    void trim();

    std::size_t pooledCount() const { return free_.size(); }

private:
    struct Entry {
        std::unique_ptr<RenderTarget> target;
        bool usedSinceTrim;
    };
    std::vector<Entry> free_;
};

}  // namespace morvane
