#pragma once
// One per-vertex (or index) array of a mesh: the CPU copy, which blocks of it changed, and the GL
// buffer those changes go to.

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
    VertexChannel() = default;
    // Copies the values; the copy uploads them to a buffer of its own.
    VertexChannel(const VertexChannel& other) : values_(other.values_) { changedAll(); }
    VertexChannel& operator=(const VertexChannel&) = delete;

    std::span<const T> values() const { return values_; }
    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    unsigned buffer() const { return gpu_.name(); }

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
    // re-allocates the buffer with everything.
    std::size_t upload(bool dynamic) {
        const std::size_t bytes = values_.size() * sizeof(T);
        if (bytes == 0) {
            dirty_.clear();
            return 0;
        }
        if (!gpu_.name() || gpu_.bytes() != bytes) {
            gpu_.allocate(values_.data(), bytes, dynamic);
            dirty_.clear();
            return bytes;
        }
        std::size_t sent = 0;
        dirty_.takeRuns([&](std::size_t first, std::size_t count) {
            gpu_.update(first * sizeof(T), values_.data() + first, count * sizeof(T));
            sent += count * sizeof(T);
        });
        return sent;
    }

private:
    std::vector<T> values_;
    DirtyBlocks dirty_;
    GpuBuffer gpu_;
};

}  // namespace morvane
