#pragma once
// VertexMarks: one bit per vertex, set one at a time and read back in ascending order of vertex
// numbers (in parallel on the sculpt arena for long spans). Reading back clears the bits it reads,
// so the marks are empty again afterwards; its cost follows the span of vertex numbers between
// the lowest and the highest mark (a 64th of it in words), not the vertex count.

#include "sculpt/SculptArena.h"

#include <tbb/blocked_range.h>

#include <bit>
#include <cassert>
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
    /// No mark may lie outside [first, last].
    void collect(std::uint32_t first, std::uint32_t last, std::vector<std::uint32_t>& out) {
        out.clear();
        collect(first, last, [&](std::size_t count) { out.resize(count); },
                [&](std::size_t rank, std::uint32_t v) { out[rank] = v; });
    }

    /// The same read-back for callers that turn each mark into an entry of their own: calls
    /// sized(count) once with the number of marks, then put(rank, v) for every marked v, rank
    /// being its place in ascending order (from several threads at once for long spans), and
    /// clears every mark. With no marks, nothing is called. No mark may lie outside [first, last].
    template <class Sized, class Put>
    void collect(std::uint32_t first, std::uint32_t last, Sized&& sized, Put&& put);

private:
    static constexpr std::size_t kBlock = 64;          // words per block
    static constexpr std::size_t kParallelBlocks = 16;  // blocks from which the reading is split

    std::vector<std::uint64_t> words_;
    std::vector<std::uint32_t> counts_;  // per block of words, scratch of collect
};

template <class Sized, class Put>
void VertexMarks::collect(std::uint32_t first, std::uint32_t last, Sized&& sized, Put&& put) {
    if (first > last) return;
    assert((last >> 6) < words_.size());
    const std::size_t w0 = first >> 6, w1 = (last >> 6) + 1;
    const std::size_t blocks = (w1 - w0 + kBlock - 1) / kBlock;
    counts_.assign(blocks + 1, 0);
    auto each = [&](auto&& body) {
        if (blocks < kParallelBlocks) {
            for (std::size_t b = 0; b < blocks; ++b) body(b);
            return;
        }
        SculptArena::get().execute([&] {
            tbb::parallel_for(tbb::blocked_range<std::size_t>(0, blocks, 4), [&](const auto& r) {
                for (std::size_t b = r.begin(); b != r.end(); ++b) body(b);
            });
        });
    };
    auto words = [&](std::size_t b) { return std::pair{w0 + b * kBlock, std::min(w1, w0 + (b + 1) * kBlock)}; };
    each([&](std::size_t b) {
        const auto [from, to] = words(b);
        std::uint32_t count = 0;
        for (std::size_t w = from; w < to; ++w) count += std::uint32_t(std::popcount(words_[w]));
        counts_[b + 1] = count;
    });
    for (std::size_t b = 0; b < blocks; ++b) counts_[b + 1] += counts_[b];
    if (counts_[blocks] == 0) return;
    sized(std::size_t(counts_[blocks]));
    each([&](std::size_t b) {
        const auto [from, to] = words(b);
        std::size_t rank = counts_[b];
        for (std::size_t w = from; w < to; ++w) {
            for (std::uint64_t bits = words_[w]; bits != 0; bits &= bits - 1)
                put(rank++, std::uint32_t(w * 64 + std::countr_zero(bits)));
            words_[w] = 0;
        }
    });
}

}  // namespace morvane
