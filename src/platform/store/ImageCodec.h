#pragma once

// PNG and JPEG decoding and encoding over stb_image / stb_image_write.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // 4 bytes per pixel, row 0 = top row (file order)
};

// Largest accepted side and pixel count; larger images are refused before any pixel is decoded.
inline constexpr int kMaxImageSide = 16384;
inline constexpr std::int64_t kMaxImagePixels = std::int64_t{16384} * 8192;

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The size a PNG or JPEG declares, read from its header without decoding a pixel. Other data
// gives std::nullopt and the reason.
std::optional<ImageSize> imageSize(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// Decodes a PNG or JPEG file's bytes to RGBA. Corrupt data and absurd sizes give std::nullopt
// and, when `error` is given, a text saying why.
std::optional<DecodedImage> decodeImage(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// A file name that decodeImage is meant for: ".png", ".jpg" or ".jpeg", in any case.
bool isImageFileName(std::string_view name);

// Encode an image; an image whose size does not match its pixel buffer gives an empty result.
std::vector<std::uint8_t> encodePng(const DecodedImage& image);
std::vector<std::uint8_t> encodeJpeg(const DecodedImage& image, int quality);  // quality 1-100

}  // namespace morvane
