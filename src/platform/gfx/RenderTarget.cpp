/*
 * Builds framebuffers around a colour texture and an optional depth texture, and copies their
 * pixels back to memory. Both constructors create or borrow the textures first and then call
 * attach, which joins them to the framebuffer and checks the result. Both read methods end in
 * readFramebuffer, which takes a plain framebuffer name and so also works without a RenderTarget.
 */
#include "platform/gfx/RenderTarget.h"

#include "platform/gfx/Image.h"
#include "platform/gfx/PixelRegion.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>

namespace morvane {
namespace {

GlHandle newFramebuffer() {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    return GlHandle(name, [](unsigned n) { glDeleteFramebuffers(1, &n); });
}

std::shared_ptr<Texture> newDepthTexture(int width, int height, RenderTarget::Depth depth) {
    if (depth == RenderTarget::Depth::None) return nullptr;
    const auto format = depth == RenderTarget::Depth::Bits16 ? Texture::Format::Depth16 : Texture::Format::Depth24;
    return std::make_shared<Texture>(width, height, format, FilterMode::Point);
}

}  // namespace

// The textures are sized from width_ and height_, not from the arguments, so they get the clamped
// size; this relies on those two members being declared before the textures.
RenderTarget::RenderTarget(int width, int height, Depth depth, FilterMode filter)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), depth_(depth), sharesDepth_(false),
      color_(std::make_shared<Texture>(width_, height_, Texture::Format::Rgba8, filter)),
      depthTexture_(newDepthTexture(width_, height_, depth)), framebuffer_(newFramebuffer()) {
    attach();
}

// Size and depth kind are copied so that the attachments match. Shared ownership keeps the depth
// texture alive even if `depthOf` is destroyed first.
RenderTarget::RenderTarget(const RenderTarget& depthOf, FilterMode filter)
    : width_(depthOf.width_), height_(depthOf.height_), depth_(depthOf.depth_), sharesDepth_(true),
      color_(std::make_shared<Texture>(width_, height_, Texture::Format::Rgba8, filter)),
      depthTexture_(depthOf.depthTexture_), framebuffer_(newFramebuffer()) {
    attach();
}

void RenderTarget::attach() {
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->glName(), 0);
    if (depthTexture_)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture_->glName(), 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // The previous draw framebuffer is bound again before the status is acted on, so the throw
    // does not leave this one bound for drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error("render target: framebuffer incomplete");
}

Image RenderTarget::read() const { return read(0, 0, width_, height_); }

Image RenderTarget::read(int x, int y, int width, int height) const {
    const PixelRegion region = PixelRegion::clamped(x, y, width, height, width_, height_);
    return readFramebuffer(framebuffer(), region.x, region.y, region.width, region.height);
}

// The rectangle is used as given; RenderTarget::read clamps its own before calling. An empty image
// returns before any OpenGL call.
Image readFramebuffer(unsigned framebuffer, int x, int y, int width, int height) {
    Image image(width, height);
    if (image.empty()) return image;
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // RGBA8 rows are a multiple of 4 bytes, so alignment 4 adds no padding; with 8, a row 3 pixels
    // wide would take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
    return image;
}

}  // namespace morvane
