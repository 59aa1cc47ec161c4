/*
 * Gives each item a depth from the items before it, then sorts indices rather than the items.
 */
#include "platform/canvas/BatchOrder.h"

#include <algorithm>
#include <numeric>

namespace morvane {

std::vector<std::size_t> batchOrder(std::span<const BatchItem> items) {
    const std::size_t n = items.size();
    std::vector<int> depth(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        int d = 0;
        for (std::size_t j = 0; j < i; ++j) {
            if (!items[i].bounds.Overlaps(items[j].bounds)) continue;
            // Depths of earlier items are already final. With keys 1, 2, 1, where only the first
            // two overlap, depths are 0, 1, 0 and the order is 0, 2, 1.
            d = std::max(d, items[j].key == items[i].key ? depth[j] : depth[j] + 1);
        }
        depth[i] = d;
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (depth[a] != depth[b]) return depth[a] < depth[b];
        return items[a].key < items[b].key;
    });
    return order;
}

}  // namespace morvane
