#pragma once
// A 2-D GL texture: RGBA8 colour from images and files, or a depth texture of a render target.

#include "platform/gfx/GlHandle.h"

#include <filesystem>
#include <memory>
#include <string>

namespace morvane {

class Image;

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    enum class Format { Rgba8, Depth16, Depth24 };

    // An uninitialised texture; depth formats always sample with point filtering.
    Texture(int width, int height, Format format = Format::Rgba8, FilterMode filter = FilterMode::Bilinear,
            WrapMode wrap = WrapMode::Clamp, bool mipmaps = false);

    // Uploads `image` (row 0 at the bottom becomes texture row 0); null for an empty image.
    static std::shared_ptr<Texture> fromImage(const Image& image, FilterMode filter = FilterMode::Bilinear,
                                              WrapMode wrap = WrapMode::Clamp, bool mipmaps = false);
    // Loads a PNG or JPEG file; null with the reason in `error` when it cannot be read.
    static std::shared_ptr<Texture> load(const std::filesystem::path& path, std::string* error = nullptr,
                                         FilterMode filter = FilterMode::Bilinear, WrapMode wrap = WrapMode::Clamp,
                                         bool mipmaps = false);

    // Replaces the pixels of an RGBA8 texture from (x, y) on (0, 0 is the bottom-left) with the
    // image's; the image must fit inside.
    void setPixels(const Image& image, int x = 0, int y = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    bool isDepth() const { return format_ != Format::Rgba8; }
    FilterMode filter() const { return filter_; }
    void setFilter(FilterMode filter);
    WrapMode wrap() const { return wrap_; }
    void setWrap(WrapMode wrap);
    unsigned glName() const { return texture_.get(); }

    // Binds to texture unit `unit`.
    void bind(int unit) const;

private:
    void applySampling();

    GlHandle texture_;
    int width_;
    int height_;
    Format format_;
    FilterMode filter_;
    WrapMode wrap_;
    bool mipmaps_;
};

}  // namespace morvane
