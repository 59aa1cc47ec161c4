/*
 * Reads PNG and JPEG bytes into RGBA pixels and writes such pixels back out, with stb doing the
 * format work. decodeImage() starts from imageSize(), which checks signature, length and header,
 * and then applies the size limits before stb decodes. Both encoders go through the same size
 * limits and collect stb's output through appendBytes(). The readers report a failure as
 * std::nullopt with a reason, the encoders as an empty vector.
 */
#include "platform/store/ImageCodec.h"

#include "platform/store/StoreError.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>

namespace morvane {
namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xff, 0xd8, 0xff};

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

bool validSize(int width, int height) {
  // The product is taken in 64 bits. Two sides within range can still make too many pixels: 16384
  // x 16384 is refused, while 16384 x 8192 is exactly the limit.
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         std::int64_t{width} * height <= kMaxImagePixels;
}

bool encodable(const DecodedImage& image) {
  // validSize() comes first, so the sides are known to be positive when they are multiplied as
  // unsigned numbers.
  return validSize(image.width, image.height) &&
         image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

// stb may call this many times for one image, so it appends; `context` is the output vector passed
// along with the callback.
void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* begin = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), begin, begin + size);
}

}  // namespace

std::optional<ImageSize> imageSize(std::span<const std::uint8_t> bytes, std::string* error) {
  // Only PNG and JPEG are expected; stb's other decoders (TGA has no signature at all) would
  // otherwise be tried on whatever bytes arrive.
  if (!startsWith(bytes, kPngSignature) && !startsWith(bytes, kJpegSignature)) {
    setError(error, "not a PNG or JPEG image");
    return std::nullopt;
  }
  // stb takes the length as an int; this check also covers the cast in decodeImage().
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    setError(error, "image file too large");
    return std::nullopt;
  }
  ImageSize size;
  int channels = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.width, &size.height, &channels)) {
    setError(error, std::string("corrupt image: ") + stbi_failure_reason());
    return std::nullopt;
  }
  return size;
}

std::optional<DecodedImage> decodeImage(std::span<const std::uint8_t> bytes, std::string* error) {
  const std::optional<ImageSize> size = imageSize(bytes, error);
  if (!size) return std::nullopt;
  const auto length = static_cast<int>(bytes.size());
  int width = size->width, height = size->height, channels = 0;
  if (!validSize(width, height)) {
    setError(error, "image size " + std::to_string(width) + " x " + std::to_string(height) + " out of range");
    return std::nullopt;
  }
  // Asking for 4 channels gives RGBA whatever the file holds; `channels` receives the file's own
  // count.
  std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4), &stbi_image_free);
  if (!pixels) {
    setError(error, std::string("corrupt image: ") + stbi_failure_reason());
    return std::nullopt;
  }
  DecodedImage image;
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
  return image;
}

std::vector<std::uint8_t> encodePng(const DecodedImage& image) {
  std::vector<std::uint8_t> out;
  if (!encodable(image)) return out;
  if (!stbi_write_png_to_func(&appendBytes, &out, image.width, image.height, 4, image.rgba.data(),
                              image.width * 4)) {
    out.clear();
  }
  return out;
}

std::vector<std::uint8_t> encodeJpeg(const DecodedImage& image, int quality) {
  std::vector<std::uint8_t> out;
  if (!encodable(image)) return out;
  // stb drops alpha for JPEG and reads quality 0 as its default, so the clamp makes 0 mean 1, the
  // lowest quality.
  if (!stbi_write_jpg_to_func(&appendBytes, &out, image.width, image.height, 4, image.rgba.data(),
                              std::clamp(quality, 1, 100))) {
    out.clear();
  }
  return out;
}

bool isImageFileName(std::string_view name) {
  std::string lower(name);
  // std::tolower needs a value in the range of unsigned char, which a plain char above 127 may not
  // be.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return lower.ends_with(".png") || lower.ends_with(".jpg") || lower.ends_with(".jpeg");
}

}  // namespace morvane
