#pragma once
// Which fixed-size blocks of an array changed since the last upload. An upload then sends only
// the runs of changed blocks: a brush that moves 20,000 vertices of a 4,000,000-vertex mesh
// sends about those vertices, not the mesh.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvane {

class DirtyBlocks {
public:
    static constexpr std::size_t kBlockSize = 64;  // elements per block

    // Tracks `elementCount` elements; a resize leaves nothing marked.
    void resize(std::size_t elementCount);
    std::size_t size() const { return elements_; }

    void markAll();
    void mark(std::size_t first, std::size_t count);
    void mark(std::size_t index) { bits_[index / kBlockSize / 64] |= std::uint64_t{1} << (index / kBlockSize % 64); any_ = true; }
    bool any() const { return any_; }
    void clear();

    // Calls visit(first, count) for every run of marked blocks, in element units clipped to the
    // size, then clears the marks.
    template <class Visit>
    void takeRuns(Visit&& visit) {
        if (!any_) return;
        const std::size_t blocks = blockCount();
        std::size_t block = 0;
        while (block < blocks) {
            if (!test(block)) { ++block; continue; }
            const std::size_t start = block;
            while (block < blocks && test(block)) ++block;
            const std::size_t first = start * kBlockSize;
            const std::size_t last = block * kBlockSize < elements_ ? block * kBlockSize : elements_;
            visit(first, last - first);
        }
        clear();
    }

private:
    std::size_t blockCount() const { return (elements_ + kBlockSize - 1) / kBlockSize; }
    bool test(std::size_t block) const { return (bits_[block / 64] >> (block % 64)) & 1u; }

    std::vector<std::uint64_t> bits_;
    std::size_t elements_ = 0;
    bool any_ = false;
};

}  // namespace morvane
