#pragma once
// Orders a canvas's draw items into few batches without changing what is seen: an item that
// overlaps an earlier one is drawn after it, but items that overlap nothing in between may move
// next to others with the same batch key (texture, material, clip). Each item gets a depth one
// above the deepest earlier overlapping item of another key (or equal to that of an earlier
// overlapping item of its own key); items are then drawn by depth, key and original order.
// Cost: O(n^2) rectangle tests for n items.

#include "platform/base/Rect.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

struct BatchItem {
    std::uint32_t key = 0;  // equal keys can share a draw call
    Rect bounds;            // in canvas space
};

/// Indices of `items` in drawing order.
std::vector<std::size_t> batchOrder(std::span<const BatchItem> items);

}  // namespace morvane
