#pragma once
// The GPU side of a canvas's vertices: one vertex buffer and one index buffer, refilled each
// frame, drawn in index ranges (one range per batch). Made again in a new GL context.

#include "platform/canvas/UiVertex.h"
#include "platform/gfx/GlHandle.h"

#include <cstdint>
#include <span>

namespace morvane {

class UiMeshBuffer {
public:
    /// Replaces the contents (main thread, current context).
    void upload(std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices);
    /// Draws triangles from indices [first, first + count).
    void draw(std::uint32_t first, std::uint32_t count) const;

private:
    void create();

    GlHandle vertexArray_;
    GlHandle vertices_;
    GlHandle indices_;
    std::uint64_t contextSerial_ = 0;
};

}  // namespace morvane
