/*
 * Holds draw requests in one process-wide list between the call that queues them and the camera
 * render that claims them. Both push and take prune first, so stale entries go without a separate
 * per-frame step.
 */
#include "platform/gfx/DrawQueue.h"

#include "platform/base/Clock.h"
#include "platform/scene/Node.h"

namespace morvane {

DrawQueue& DrawQueue::instance() {
    static DrawQueue queue;
    return queue;
}

void DrawQueue::push(Entry entry) {
    prune();
    entry.frame = Clock::main().frameCount();
    entries_.push_back(std::move(entry));
}

void DrawQueue::prune() {
    const std::int64_t now = Clock::main().frameCount();
    // An entry queued in frame 10 stays while `now` is 10 or 11 and goes at 12, since 10 + 1 < 12.
    std::erase_if(entries_, [&](const Entry& e) { return e.frame + 1 < now || (!e.anyCamera && !e.camera); });
}

std::vector<DrawQueue::Entry> DrawQueue::take(const Camera& camera) {
    prune();
    std::vector<Entry> taken, kept;
    for (Entry& entry : entries_) {
        const bool mine = entry.anyCamera ? (camera.cullingMask & layerBit(entry.layer)) != 0
                                          : entry.camera.get() == &camera;
        (mine ? taken : kept).push_back(std::move(entry));
    }
    entries_ = std::move(kept);
    return taken;
}

}  // namespace morvane
