#pragma once
// An RGBA8 image in GL order: row 0 is the bottom row, pixel (0, 0) the bottom-left corner.

#include "platform/base/Color.h"
#include "platform/base/Color32.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace morvane {

struct DecodedImage;

class Image {
public:
    Image() = default;
    // A width x height image filled with `fill`; sizes below 0 are programmer errors.
    Image(int width, int height, Color32 fill = Color32(0, 0, 0, 0));

    // From decoded file pixels (row 0 at the top); flips the rows.
    static Image fromDecoded(const DecodedImage& decoded);
    // To file order (row 0 at the top), for encoding.
    DecodedImage toDecoded() const;
    // PNG or JPEG bytes or file; nothing on corrupt data, with the reason in `error`.
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    static std::optional<Image> load(const std::filesystem::path& path, std::string* error = nullptr);
    std::vector<std::uint8_t> encodePng() const;
    std::vector<std::uint8_t> encodeJpeg(int quality = 75) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    Color32 getPixel(int x, int y) const;
    void setPixel(int x, int y, Color32 pixel);
    Color getPixelColor(int x, int y) const { return getPixel(x, y).toColor(); }
    void setPixelColor(int x, int y, const Color& color) { setPixel(x, y, Color32(color)); }
    // Every pixel set to `fill`.
    void fill(Color32 fill);

    // The part of the image from (x, y) of the given size, clamped to the image.
    Image crop(int x, int y, int width, int height) const;

    // Pixels row by row from the bottom, 4 bytes each.
    std::span<const Color32> pixels() const { return pixels_; }
    std::span<Color32> pixels() { return pixels_; }

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace morvane
