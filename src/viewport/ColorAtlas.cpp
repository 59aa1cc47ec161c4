/*
 * Gives each triangle its own pixel block; uv() and paint() both place blocks through block(), so
 * coordinates and pixels agree for the same triangle count.
 */
#include "viewport/ColorAtlas.h"

#include <cmath>

namespace morvane {

ColorAtlas::ColorAtlas(std::size_t triangleCount) {
    // Five triangles give ceil(2.24) = 3 blocks per column and side 9; the minimum of 1 keeps
    // block() from dividing by zero for an empty mesh.
    const auto perColumn = std::size_t(std::ceil(std::sqrt(double(triangleCount))));
    side_ = int(3 * std::max<std::size_t>(perColumn, 1));
}

ColorAtlas::Block ColorAtlas::block(std::size_t i) const {
    const auto b = std::size_t(perColumn());
    // With 3 blocks per column, block 4 starts at pixel (3, 3).
    return {int(3 * (i / b)), int(3 * (i % b))};
}

Vector2 ColorAtlas::uv(std::size_t i) const {
    const Block corner = block(i);
    return {(float(corner.x) + 1.5f) / float(side_), (float(corner.y) + 1.5f) / float(side_)};
}

Image ColorAtlas::paint(std::span<const std::uint32_t> triangles, std::span<const Color> colors) const {
    Image image(side_, side_, Color32(0, 0, 0, 255));
    for (std::size_t i = 0; i < triangles.size() / 3; ++i) {
        const std::uint32_t first = triangles[3 * i];
        const Color colour = first < colors.size() ? colors[first] : Color::black;
        const Block corner = block(i);
        for (int dy = 0; dy < 3; ++dy)
            for (int dx = 0; dx < 3; ++dx) image.setPixelColor(corner.x + dx, corner.y + dy, colour);
    }
    return image;
}

}  // namespace morvane
