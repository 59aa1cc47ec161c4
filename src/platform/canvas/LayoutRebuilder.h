#pragma once
// Runs layouts. A full rebuild of a subtree is four passes, each over the whole subtree:
//   1. calculateLayoutInputHorizontal of every layout element, children before parents;
//   2. setLayoutHorizontal of every layout controller, parents before children;
//   3. calculateLayoutInputVertical, children before parents;
//   4. setLayoutVertical, parents before children.
// Each pass can also be run alone. Changes that affect layout mark the layout root (the topmost
// ancestor reached through parents that carry a layout group) dirty; dirty roots are rebuilt
// once, before drawing. Inactive nodes and their subtrees are skipped.

#include "platform/scene/Handle.h"

#include <cstddef>
#include <vector>

namespace morvane {

class RectTransform;

class LayoutRebuilder {
public:
    static void markLayoutForRebuild(RectTransform& rect);
    static void forceRebuildLayoutImmediate(RectTransform& rect);

    static void calculateLayoutInputHorizontal(RectTransform& rect);
    static void setLayoutHorizontal(RectTransform& rect);
    static void calculateLayoutInputVertical(RectTransform& rect);
    static void setLayoutVertical(RectTransform& rect);

    /// Rebuilds every dirty root once (outer roots first; a root inside one already rebuilt is
    /// covered by it). Marks made while rebuilding are dropped: the rebuild settles them.
    static void rebuildDirty();
    static bool isRebuilding() { return rebuilding_; }
    static std::size_t pendingCount() { return pending_.size(); }
    /// Forgets the dirty roots (tests, scene changes).
    static void clearPending() { pending_.clear(); }

private:
    static inline std::vector<Handle<RectTransform>> pending_;
    static inline bool rebuilding_ = false;
};

}  // namespace morvane
