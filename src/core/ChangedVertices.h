#pragma once
// The vertices a brush stroke touched. Handing it to ObjectsManager::Objects::newMeshData lets
// the recording look only at those vertices instead of the whole mesh: a snapshot page is
// copied only when one of its touched vertices differs from the snapshot before.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

/// Elements per snapshot page, the same for every array, so that one page index names the same
/// vertices in the position, colour, gloss and metalness arrays.
inline constexpr std::size_t kSnapshotPageSize = 1024;

class ChangedVertices {
public:
    void add(std::uint32_t vertex);
    void add(std::span<const std::uint32_t> vertices);
    /// Every vertex of the range; their pages are compared whole.
    void addRange(std::uint32_t first, std::uint32_t count);
    void clear();
    bool empty() const { return pages_.empty(); }

    /// One flag per page holding a changed vertex; pages past the end are unflagged.
    const std::vector<bool>& pages() const { return pages_; }
    /// Pages to compare whole (from ranges).
    const std::vector<bool>& wholePages() const { return wholePages_; }
    /// The single vertices added, in the order added (repeats allowed).
    std::span<const std::uint32_t> vertices() const { return vertices_; }

private:
    void flag(std::size_t page, bool whole);

    std::vector<bool> pages_;
    std::vector<bool> wholePages_;
    std::vector<std::uint32_t> vertices_;
};

}  // namespace morvane
