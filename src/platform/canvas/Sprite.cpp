/*
 * Maps a pixel rectangle of a shared image to texture coordinates and reads its alpha on the CPU.
 * Both constructors end in the one taking a rect, and the methods here dereference the image
 * unchecked, so it must not be null.
 */
#include "platform/canvas/Sprite.h"

#include "platform/gfx/Image.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace morvane {

// The image is copied, not moved, because its width and height are read in the same call.
Sprite::Sprite(std::string name, std::shared_ptr<const Image> image, Vector4 border, float pixelsPerUnit)
    : Sprite(std::move(name), image, Rect(0.0f, 0.0f, image ? float(image->width()) : 0.0f, image ? float(image->height()) : 0.0f),
             border, pixelsPerUnit) {}

Sprite::Sprite(std::string name, std::shared_ptr<const Image> image, const Rect& rect, Vector4 border, float pixelsPerUnit)
    : name_(std::move(name)), image_(std::move(image)), rect_(rect), border_(border),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f) {
    assert(image_ && "a sprite needs an image");
}

Vector4 Sprite::outerUv() const {
    const float w = float(std::max(image_->width(), 1));
    const float h = float(std::max(image_->height(), 1));
    return {rect_.xMin() / w, rect_.yMin() / h, rect_.xMax() / w, rect_.yMax() / h};
}

// In a 128 by 64 image, a rect from (32, 16) to (96, 48) with a border of (8, 4, 8, 4) gives
// (0.3125, 0.3125, 0.6875, 0.6875).
Vector4 Sprite::innerUv() const {
    const float w = float(std::max(image_->width(), 1));
    const float h = float(std::max(image_->height(), 1));
    return {(rect_.xMin() + border_.x) / w, (rect_.yMin() + border_.y) / h, (rect_.xMax() - border_.z) / w,
            (rect_.yMax() - border_.w) / h};
}

float Sprite::alphaAt(float x, float y) const {
    // Without this, the clamps below would get an upper bound of -1.
    if (image_->empty()) return 0.0f;
    const int px = std::clamp(int(std::floor(rect_.xMin() + x)), 0, image_->width() - 1);
    const int py = std::clamp(int(std::floor(rect_.yMin() + y)), 0, image_->height() - 1);
    return image_->getPixel(px, py).a / 255.0f;
}

}  // namespace morvane
