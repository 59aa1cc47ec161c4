/*
 * Attaches a texture to a temporary framebuffer and reads level 0 back as an Image, since GL ES
 * has no call that fetches texture pixels directly.
 */
#include "platform/gfx/TexturePixels.h"

#include "platform/gfx/GlContext.h"
#include "platform/gfx/RenderTarget.h"
#include "platform/gfx/Texture.h"

#include <epoxy/gl.h>

namespace morvane {

std::optional<Image> readTexturePixels(const Texture& texture) {
    if (!GlContext::current() || texture.isDepth() || texture.width() < 1 || texture.height() < 1) return std::nullopt;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.glName(), 0);
    const bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The earlier read binding is put back on both outcomes, complete or not.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
    std::optional<Image> pixels;
    if (complete) pixels = readFramebuffer(framebuffer, 0, 0, texture.width(), texture.height());
    // Deleting the framebuffer only detaches the texture, which keeps its pixels.
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

}  // namespace morvane
