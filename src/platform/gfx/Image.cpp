/*
 * Stores pixels bottom row first and converts at the border with file formats, which run top
 * first. Loading goes from load through decode to fromDecoded, and encoding goes through
 * toDecoded; both directions flip the rows with the same helper. Failures to open or decode come
 * back as an empty optional.
 */
#include "platform/gfx/Image.h"

#include "platform/gfx/PixelRegion.h"
#include "platform/store/ImageCodec.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <fstream>
#include <iterator>

namespace morvane {
namespace {

// Copies rows between top-first and bottom-first order.
void copyFlipped(const std::uint8_t* source, std::uint8_t* target, int width, int height) {
    // Flipping is its own inverse, so one function serves both directions: with height 3, row 0
    // goes to 2, row 1 stays and row 2 goes to 0. The buffers must not overlap, as memcpy
    // requires.
    const std::size_t rowBytes = std::size_t(width) * 4;
    for (int row = 0; row < height; ++row)
        std::memcpy(target + rowBytes * std::size_t(height - 1 - row), source + rowBytes * std::size_t(row), rowBytes);
}

}  // namespace

Image::Image(int width, int height, Color32 fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height), fill) {
    assert(width >= 0 && height >= 0);
}

Image Image::fromDecoded(const DecodedImage& decoded) {
    // The flip below reads height rows of width * 4 bytes, so a shorter buffer would be read past
    // its end.
    assert(decoded.rgba.size() == std::size_t(decoded.width) * std::size_t(decoded.height) * 4);
    Image image(decoded.width, decoded.height);
    copyFlipped(decoded.rgba.data(), reinterpret_cast<std::uint8_t*>(image.pixels_.data()), decoded.width,
                decoded.height);
    return image;
}

DecodedImage Image::toDecoded() const {
    DecodedImage decoded;
    decoded.width = width_;
    decoded.height = height_;
    decoded.rgba.resize(pixels_.size() * 4);
    copyFlipped(reinterpret_cast<const std::uint8_t*>(pixels_.data()), decoded.rgba.data(), width_, height_);
    return decoded;
}

std::optional<Image> Image::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    std::optional<DecodedImage> decoded = decodeImage(bytes, error);
    if (!decoded) return std::nullopt;
    return fromDecoded(*decoded);
}

std::optional<Image> Image::load(const std::filesystem::path& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot open \"" + path.string() + "\"";
        return std::nullopt;
    }
    // The braces matter: with parentheses this line would declare a function. The stream iterators
    // take every byte, whitespace included, and an empty file reaches decode as zero bytes.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return decode(bytes, error);
}

// The namespace is needed because inside the class the plain name finds this member instead of the
// free function.
std::vector<std::uint8_t> Image::encodePng() const { return morvane::encodePng(toDecoded()); }

std::vector<std::uint8_t> Image::encodeJpeg(int quality) const { return morvane::encodeJpeg(toDecoded(), quality); }

Color32 Image::getPixel(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    // Pixel (2, 1) of an image 10 wide is element 1 * 10 + 2 = 12. The casts widen before
    // multiplying, so large images do not overflow int.
    return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
}

void Image::setPixel(int x, int y, Color32 pixel) {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = pixel;
}

void Image::fill(Color32 fill) { std::fill(pixels_.begin(), pixels_.end(), fill); }

Image Image::crop(int x, int y, int width, int height) const {
    // The result takes the clamped size, which can be smaller than the one asked for, so callers
    // should read its width and height.
    const PixelRegion region = PixelRegion::clamped(x, y, width, height, width_, height_);
    Image result(region.width, region.height);
    for (int row = 0; row < region.height; ++row)
        std::copy_n(pixels_.begin() + std::ptrdiff_t(region.y + row) * width_ + region.x, region.width,
                    result.pixels_.begin() + std::ptrdiff_t(row) * region.width);
    return result;
}

}  // namespace morvane
