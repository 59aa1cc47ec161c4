/*
 * Reads the marked bits back in two passes over blocks of words: the first counts each block's
 * bits, a running sum turns the counts into start positions, and the second writes each block's
 * vertex numbers from its own start, clearing the words as it goes. Blocks share neither a word
 * nor an output entry, so both passes can run in parallel and still give one ascending list.
 */
#include "sculpt/VertexMarks.h"

#include "sculpt/SculptArena.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <bit>
#include <cassert>

namespace morvane {

namespace {
constexpr std::size_t kBlock = 512;          // words per block
constexpr std::size_t kParallelBlocks = 64;  // blocks from which the reading is split
}

void VertexMarks::collect(std::uint32_t first, std::uint32_t last, std::vector<std::uint32_t>& out) {
    out.clear();
    if (first > last) return;
    assert((last >> 6) < words_.size());
    // w1 is exclusive: first 70 and last 130 give w0 = 1 and w1 = 3, so words 1 and 2 are read and
    // cleared whole.
    const std::size_t w0 = first >> 6, w1 = (last >> 6) + 1;
    const std::size_t blocks = (w1 - w0 + kBlock - 1) / kBlock;
    counts_.assign(blocks + 1, 0);
    auto blockWords = [&](std::size_t b) { return std::pair{w0 + b * kBlock, std::min(w1, w0 + (b + 1) * kBlock)}; };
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
    each([&](std::size_t b) {
        const auto [from, to] = blockWords(b);
        std::uint32_t count = 0;
        for (std::size_t w = from; w < to; ++w) count += std::uint32_t(std::popcount(words_[w]));
        counts_[b + 1] = count;
    });
    // Counts 3, 0, 2 become starts 0, 3, 3 and the total 5.
    for (std::size_t b = 0; b < blocks; ++b) counts_[b + 1] += counts_[b];
    out.resize(counts_[blocks]);
    each([&](std::size_t b) {
        const auto [from, to] = blockWords(b);
        std::uint32_t at = counts_[b];
        for (std::size_t w = from; w < to; ++w) {
            for (std::uint64_t bits = words_[w]; bits != 0; bits &= bits - 1)
                out[at++] = std::uint32_t(w * 64 + std::countr_zero(bits));
            words_[w] = 0;
        }
    });
}

}  // namespace morvane
