/*
 * Merges ascending vertex lists by marking every entry and reading the marks back, which sorts and
 * removes duplicates in one go; a single non-empty list is copied directly.
 */
#include "sculpt/VertexUnion.h"

#include <algorithm>

namespace morvane {

void unionOfLists(std::span<const std::span<const FoundVertex>> lists, VertexMarks& marks,
                  std::vector<std::uint32_t>& out) {
    out.clear();
    std::size_t nonEmpty = 0;
    const std::span<const FoundVertex>* only = nullptr;
    std::uint32_t lo = UINT32_MAX, hi = 0;
    for (const auto& list : lists) {
        if (list.empty()) continue;
        ++nonEmpty;
        only = &list;
        // Ascending lists have their extremes at the ends: {3, 9} and {5, 12} give the span 3..12.
        lo = std::min(lo, std::uint32_t(list.front().index));
        hi = std::max(hi, std::uint32_t(list.back().index));
    }
    if (nonEmpty == 0) return;
    if (nonEmpty == 1) {
        out.reserve(only->size());
        for (const FoundVertex& e : *only) out.push_back(std::uint32_t(e.index));
        return;
    }
    for (const auto& list : lists)
        for (const FoundVertex& e : list) marks.set(std::uint32_t(e.index));
    marks.collect(lo, hi, out);
}

}  // namespace morvane
