/*
 * Keeps two views of the same edits: the single vertices in the order added, and per-page flags
 * grown together by flag() so both lists stay equally long.
 */
#include "core/ChangedVertices.h"

namespace morvane {

void ChangedVertices::flag(std::size_t page, bool whole) {
    if (page >= pages_.size()) {
        pages_.resize(page + 1, false);
        wholePages_.resize(page + 1, false);
    }
    pages_[page] = true;
    if (whole) wholePages_[page] = true;
}

void ChangedVertices::add(std::uint32_t vertex) {
    flag(vertex / kSnapshotPageSize, false);
    vertices_.push_back(vertex);
}

void ChangedVertices::add(std::span<const std::uint32_t> vertices) {
    vertices_.reserve(vertices_.size() + vertices.size());
    for (const std::uint32_t vertex : vertices) add(vertex);
}

void ChangedVertices::addRange(std::uint32_t first, std::uint32_t count) {
    if (count == 0) return;
    // Widened to size_t before adding, so the sum cannot wrap at 32 bits. With first 1000 and
    // count 100 the last vertex is 1099, and pages 0 and 1 are flagged.
    const std::size_t last = (std::size_t(first) + count - 1) / kSnapshotPageSize;
    for (std::size_t page = first / kSnapshotPageSize; page <= last; ++page) flag(page, true);
}

void ChangedVertices::clear() {
    pages_.clear();
    wholePages_.clear();
    vertices_.clear();
}

}  // namespace morvane
