#pragma once
// For every vertex, the triangles that use it (compressed rows). Built in parallel once per
// topology and reused by every normal recalculation until the triangles change.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

class VertexFaceAdjacency {
public:
    // Every index must be below vertexCount. Each vertex lists its triangles in ascending order,
    // so sums over them do not depend on thread timing.
    void build(std::size_t vertexCount, std::span<const std::uint32_t> triangles);
    void clear();
    // Empties it and gives its memory back (on the background thread when large).
    void release();
    bool empty() const { return offsets_.empty(); }
    std::size_t vertexCount() const { return offsets_.empty() ? 0 : offsets_.size() - 1; }

    std::span<const std::uint32_t> faces(std::size_t vertex) const {
        return {faces_.data() + offsets_[vertex], faces_.data() + offsets_[vertex + 1]};
    }

private:
    std::vector<std::uint32_t> offsets_;
    std::vector<std::uint32_t> faces_;
};

}  // namespace morvane
