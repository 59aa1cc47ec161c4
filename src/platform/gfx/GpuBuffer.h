#pragma once
// One GL buffer object holding vertex or index data.

#include "platform/gfx/GlHandle.h"

#include <cstddef>

namespace morvane {

class GpuBuffer {
public:
    // (Re)allocates the buffer to `bytes` and fills it from `data` (undefined contents with null);
    // `dynamic` hints frequent updates.
    void allocate(const void* data, std::size_t bytes, bool dynamic);
    // Overwrites part of the buffer; the range must lie inside it.
    void update(std::size_t offset, const void* data, std::size_t bytes);

    unsigned name() const { return buffer_.get(); }
    std::size_t bytes() const { return bytes_; }

private:
    GlHandle buffer_;
    std::size_t bytes_ = 0;
};

}  // namespace morvane
