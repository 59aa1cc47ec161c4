#pragma once
// An off-screen framebuffer: an RGBA8 colour texture and an optional depth texture, both of which
// materials can sample. Pixels read back come as an Image with row 0 at the bottom.

#include "platform/gfx/GlHandle.h"
#include "platform/gfx/Texture.h"

#include <memory>

namespace morvane {

class Image;

class RenderTarget {
public:
    enum class Depth { None, Bits16, Bits24 };

    // Sizes below 1 become 1, so a target is never empty.
    RenderTarget(int width, int height, Depth depth = Depth::Bits24, FilterMode filter = FilterMode::Bilinear);
    // A target drawing into a colour texture of its own while depth-testing against `depthOf`'s
    // depth texture (which it shares); without depth when `depthOf` has none.
    RenderTarget(const RenderTarget& depthOf, FilterMode filter);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Depth depth() const { return depth_; }
    FilterMode filter() const { return color_->filter(); }
    void setFilter(FilterMode filter) { color_->setFilter(filter); }

    const std::shared_ptr<Texture>& colorTexture() const { return color_; }
    // Null for a target without depth.
    const std::shared_ptr<Texture>& depthTexture() const { return depthTexture_; }
    // True when the depth texture belongs to another target.
    bool sharesDepth() const { return sharesDepth_; }
    unsigned framebuffer() const { return framebuffer_.get(); }

    // Reads the whole target, or the part from (x, y) of the given size clamped to the target.
    Image read() const;
    Image read(int x, int y, int width, int height) const;

private:
    void attach();

    int width_;
    int height_;
    Depth depth_;
    bool sharesDepth_;
    std::shared_ptr<Texture> color_;
    std::shared_ptr<Texture> depthTexture_;
    GlHandle framebuffer_;
};

// Reads pixels of a framebuffer (row 0 at the bottom); used for targets and the window.
Image readFramebuffer(unsigned framebuffer, int x, int y, int width, int height);

}  // namespace morvane
