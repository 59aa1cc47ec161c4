#pragma once
// One per-vertex (or index) array of a mesh: the CPU copy, which blocks of it changed, and the GL
// buffers those changes go to.

#include "platform/base/BackgroundRelease.h"
#include "platform/gfx/DirtyBlocks.h"
#include "platform/gfx/GpuBuffer.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

template <class T>
class VertexChannel {
public:
    // The GPU copy is split into buffers of at most `pieceElements` values (an index array,
    // drawn piece by piece), so that no single allocation is large.
    explicit VertexChannel(std::size_t pieceElements = SIZE_MAX) : pieceElements_(pieceElements) {}
    // Copies the values; the copy uploads them to buffers of its own.
    VertexChannel(const VertexChannel& other) : values_(other.values_), pieceElements_(other.pieceElements_) {
        changedAll();
    }
    VertexChannel& operator=(const VertexChannel&) = delete;
    ~VertexChannel() { BackgroundRelease::take(values_); }

    std::span<const T> values() const { return values_; }
    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }

    // The GPU pieces as of the last upload: piece i holds values [i * pieceElements, ...).
    std::size_t pieceCount() const { return empty() ? 0 : (values_.size() - 1) / pieceElements_ + 1; }
    std::size_t pieceSize(std::size_t piece) const {
        return std::min(pieceElements_, values_.size() - piece * pieceElements_);
    }
    unsigned buffer(std::size_t piece = 0) const { return piece < pieces_.size() ? pieces_[piece].name() : 0; }

    void assign(std::span<const T> values) {
        values_.assign(values.begin(), values.end());
        changedAll();
    }
    // Overwrites values[first, first + values.size()); the range must lie inside the array.
    void write(std::size_t first, std::span<const T> values) {
        assert(first + values.size() <= values_.size());
        std::copy(values.begin(), values.end(), values_.begin() + std::ptrdiff_t(first));
        dirty_.mark(first, values.size());
    }
    // Overwrites values[at[i]] with values[i]; every index must lie inside the array.
    void write(std::span<const std::uint32_t> at, std::span<const T> values) {
        assert(at.size() == values.size());
        for (std::size_t i = 0; i < at.size(); ++i) {
            assert(at[i] < values_.size());
            values_[at[i]] = values[i];
            dirty_.mark(at[i]);
        }
    }
    // Direct access for whole-array recomputation; call changedAll() afterwards.
    std::vector<T>& storage() { return values_; }
    void changedAll() {
        dirty_.resize(values_.size());
        dirty_.markAll();
    }
    void clear() {
        values_.clear();
        changedAll();
    }

    // Sends what changed since the last upload and returns the bytes sent. A size change
    // re-allocates the pieces, which are then filled front to back within `fillBytes`, taken
    // from it: a piece that fits is allocated with its values; a larger one is allocated empty,
    // which costs about as much as filling it and so uses up `fillBytes`, and filled by later
    // calls. Changes inside the filled part are sent at once.
    std::size_t upload(bool dynamic, std::size_t& fillBytes) {
        const std::size_t count = values_.size();
        if (count == 0) {
            dirty_.clear();
            filled_ = allocatedFor_ = allocated_ = 0;
            return 0;
        }
        if (allocatedFor_ != count) {
            if (fillBytes == 0) return 0;  // allocated when its fill begins
            pieces_.resize(pieceCount());  // the kept buffers keep their names for the vertex array
            allocatedFor_ = count;
            filled_ = allocated_ = 0;
            dirty_.clear();
        }
        std::size_t sent = 0;
        const auto send = [&](std::size_t first, std::size_t n) {
            while (n > 0) {
                const std::size_t piece = first / pieceElements_, offset = first % pieceElements_;
                const std::size_t part = std::min(n, pieceElements_ - offset);
                pieces_[piece].update(offset * sizeof(T), values_.data() + first, part * sizeof(T));
                sent += part * sizeof(T);
                first += part;
                n -= part;
            }
        };
        dirty_.takeRuns([&](std::size_t first, std::size_t n) {
            if (first < filled_) send(first, std::min(n, filled_ - first));  // the fill sends the rest
        });
        while (filled_ < count && fillBytes > 0) {
            const std::size_t piece = filled_ / pieceElements_, offset = filled_ % pieceElements_;
            assert(piece <= allocated_);
            const std::size_t pieceBytes = pieceSize(piece) * sizeof(T);
            if (piece == allocated_) {
                ++allocated_;
                if (pieceBytes <= fillBytes) {
                    pieces_[piece].allocate(values_.data() + filled_, pieceBytes, dynamic);
                    filled_ += pieceSize(piece);
                    sent += pieceBytes;
                    fillBytes -= pieceBytes;
                    continue;
                }
                pieces_[piece].allocate(nullptr, pieceBytes, dynamic);
                fillBytes = 0;
                break;
            }
            const std::size_t n = std::min(pieceSize(piece) - offset, std::max<std::size_t>(fillBytes / sizeof(T), 1));
            send(filled_, n);
            filled_ += n;
            fillBytes -= std::min(fillBytes, n * sizeof(T));
        }
        return sent;
    }
    // The pieces were allocated for the current values (the fill has begun).
    bool started() const { return !values_.empty() && allocatedFor_ == values_.size(); }
    // The GPU pieces hold every value (as of the last upload).
    bool resident() const { return values_.empty() || (allocatedFor_ == values_.size() && filled_ == values_.size()); }

private:
    std::vector<T> values_;
    DirtyBlocks dirty_;
    std::size_t pieceElements_;
    std::vector<GpuBuffer> pieces_;
    std::size_t allocatedFor_ = 0;  // the value count the pieces were allocated for
    std::size_t allocated_ = 0;     // leading pieces allocated since then
    std::size_t filled_ = 0;        // leading values they hold
};

}  // namespace morvane
