/*
 * Owns a 2-D GL texture and keeps its size, format and sampling settings beside it. The
 * constructor allocates level 0 without data and sets the sampling; fromImage then fills it
 * through setPixels, and load reads a file first and goes on to fromImage. The constructor,
 * setPixels and the setters bind the texture to the active unit and leave it there, replacing
 * whatever that unit held. All of this needs a current GL context.
 */
#include "platform/gfx/Texture.h"

#include "platform/gfx/Image.h"

#include <epoxy/gl.h>

#include <cassert>

namespace morvane {
namespace {

struct GlFormat {
    GLint internalFormat;
    GLenum format;
    GLenum type;
};

// Format and type must be a combination GL ES accepts for the internal format, even though the
// constructor passes no pixels.
GlFormat glFormat(Texture::Format format) {
    switch (format) {
        case Texture::Format::Rgba8: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
        case Texture::Format::Depth16: return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
        case Texture::Format::Depth24: return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

GlHandle newTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return GlHandle(name, [](unsigned n) { glDeleteTextures(1, &n); });
}

}  // namespace

// Mipmaps are turned off for depth formats, since setPixels is what generates them and it takes
// RGBA8 alone.
Texture::Texture(int width, int height, Format format, FilterMode filter, WrapMode wrap, bool mipmaps)
    : texture_(newTexture()), width_(width), height_(height), format_(format), filter_(filter), wrap_(wrap),
      mipmaps_(mipmaps && format == Format::Rgba8) {
    assert(width > 0 && height > 0);
    const GlFormat f = glFormat(format);
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, f.internalFormat, width, height, 0, f.format, f.type, nullptr);
    applySampling();
}

std::shared_ptr<Texture> Texture::fromImage(const Image& image, FilterMode filter, WrapMode wrap, bool mipmaps) {
    // Tested first because the constructor asserts a positive size.
    if (image.empty()) return nullptr;
    auto texture = std::make_shared<Texture>(image.width(), image.height(), Format::Rgba8, filter, wrap, mipmaps);
    texture->setPixels(image);
    return texture;
}

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& path, std::string* error, FilterMode filter,
                                       WrapMode wrap, bool mipmaps) {
    std::optional<Image> image = Image::load(path, error);
    if (!image) return nullptr;
    return fromImage(*image, filter, wrap, mipmaps);
}

void Texture::setPixels(const Image& image, int x, int y) {
    assert(format_ == Format::Rgba8 && x >= 0 && y >= 0 && x + image.width() <= width_ && y + image.height() <= height_);
    if (image.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    // RGBA8 rows are a multiple of 4 bytes, 12 for a width of 3, so this alignment reads them
    // without padding, whatever was set before.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels().data());
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::setFilter(FilterMode filter) {
    filter_ = filter;
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    applySampling();
}

void Texture::setWrap(WrapMode wrap) {
    wrap_ = wrap;
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    applySampling();
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, texture_.get());
}

// Expects the texture to be bound.
void Texture::applySampling() {
    // GLES 3.0 cannot filter depth textures linearly.
    const bool linear = filter_ == FilterMode::Bilinear && !isDepth();
    const GLint magnify = linear ? GL_LINEAR : GL_NEAREST;
    // Only minification can use mipmap levels, so magnification stays plain linear or nearest.
    const GLint minify = !mipmaps_ ? magnify : (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    const GLint wrap = wrap_ == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace morvane
