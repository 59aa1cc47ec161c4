#pragma once
// VertexMarks: one bit per vertex, set one at a time and read back as an ascending list of vertex
// numbers (in parallel for long spans). Collecting clears the bits it reads, so the marks are empty again
// afterwards; its cost follows the span of vertex numbers between the lowest and the highest
// mark (a 64th of it in words), not the vertex count.

#include <cstdint>
#include <vector>

namespace morvane {

class VertexMarks {
public:
    void resize(std::size_t vertexCount) { words_.assign((vertexCount + 63) / 64, 0); }
    std::size_t size() const { return words_.size() * 64; }

    /// Marks v (one thread at a time).
    void set(std::uint32_t v) { words_[v >> 6] |= std::uint64_t(1) << (v & 63); }

    /// Replaces `out` with the marked vertices in [first, last], ascending, and clears every mark.
    /// No mark may lie outside [first, last]. Runs on the sculpt arena.
    void collect(std::uint32_t first, std::uint32_t last, std::vector<std::uint32_t>& out);

private:
    std::vector<std::uint64_t> words_;
    std::vector<std::uint32_t> counts_;  // per block of words, scratch of collect
};

}  // namespace morvane
