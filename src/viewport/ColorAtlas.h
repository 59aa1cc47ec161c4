#pragma once
// A flat colour atlas of a mesh: every triangle gets a 3 x 3 pixel block of the colour of its
// first vertex, blocks placed column by column in a square of side n = 3 · ceil(sqrt(t)) for t
// triangles, so there are never more blocks than fit. The texture coordinate of a block is the
// centre of its middle pixel. O(t).

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/gfx/Image.h"

#include <cstdint>
#include <span>

namespace morvane {

class ColorAtlas {
public:
    struct Block {
        int x = 0;
        int y = 0;
    };

    explicit ColorAtlas(std::size_t triangleCount);

    int side() const { return side_; }
    /// Blocks per column.
    int perColumn() const { return side_ / 3; }
    /// The lower-left pixel of triangle i's block.
    Block block(std::size_t i) const;
    /// The centre of the block's middle pixel, in 0..1 texture space.
    Vector2 uv(std::size_t i) const;
    /// The atlas of `triangles` (three corners each) coloured by `colors`; opaque black where no
    /// block lies, and for a triangle whose first corner has no colour.
    Image paint(std::span<const std::uint32_t> triangles, std::span<const Color> colors) const;

private:
    int side_ = 0;
};

}  // namespace morvane
