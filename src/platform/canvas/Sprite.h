#pragma once
// A picture for images: a rectangle of CPU pixels, its 9-slice border and its size in layout
// units. The pixels stay on the CPU for alpha hit tests; the texture is made on first draw.

#include "platform/base/Rect.h"
#include "platform/base/Vector4.h"
#include "platform/canvas/LazyTexture.h"

#include <memory>
#include <string>

namespace morvane {

class Image;
class Texture;

class Sprite {
public:
    /// The whole image; `border` is (left, bottom, right, top) in pixels.
    Sprite(std::string name, std::shared_ptr<const Image> image, Vector4 border = {}, float pixelsPerUnit = 1.0f);
    /// A part of the image, in pixels from its bottom-left.
    Sprite(std::string name, std::shared_ptr<const Image> image, const Rect& rect, Vector4 border, float pixelsPerUnit);

    const std::string& name() const { return name_; }
    const Image& image() const { return *image_; }
    const Rect& rect() const { return rect_; }
    /// Left, bottom, right and top slice widths in pixels.
    Vector4 border() const { return border_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    bool hasBorder() const { return border_ != Vector4::zero; }
    /// Size in layout units (pixels / pixelsPerUnit).
    Vector2 size() const { return rect_.size() / pixelsPerUnit_; }

    /// Outer and inner (inside the border) texture coordinates: (uMin, vMin, uMax, vMax).
    Vector4 outerUv() const;
    Vector4 innerUv() const;
    /// Alpha 0..1 of the pixel at sprite pixel (x, y) from the rect's bottom-left (clamped).
    float alphaAt(float x, float y) const;

    const std::shared_ptr<Texture>& texture() const { return texture_.get(*image_); }

private:
    std::string name_;
    std::shared_ptr<const Image> image_;
    Rect rect_;
    Vector4 border_;
    float pixelsPerUnit_;
    mutable LazyTexture texture_;
};

}  // namespace morvane
