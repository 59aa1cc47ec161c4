/*
 * Turns a user's file bytes into an image of limited size: read the header, refuse by size,
 * decode, then shrink. A failure leaves `image` empty with the reason in `error`.
 */
#include "platform/store/UserImage.h"

#include "platform/store/ImageDownscale.h"

#include <utility>

namespace morvane {

UserImage decodeUserImage(std::span<const std::uint8_t> bytes) {
  UserImage result;
  const std::optional<ImageSize> size = imageSize(bytes, &result.error);
  if (!size) return result;
  result.fileSize = *size;
  // Stricter than decodeImage(): 12000 x 5000 is 60,000,000 pixels, above the 50,331,648 allowed
  // here, though the codec would take it.
  if (std::int64_t{size->width} * size->height > kUserImageDecodePixels || size->width > kMaxImageSide ||
      size->height > kMaxImageSide) {
    result.tooLarge = true;
    result.error = "the image is " + std::to_string(size->width) + " x " + std::to_string(size->height) +
                   " pixels, larger than a picture may be (at most " + std::to_string(kUserImageDecodePixels) +
                   " pixels, sides up to " + std::to_string(kMaxImageSide) + ")";
    return result;
  }
  std::optional<DecodedImage> decoded = decodeImage(bytes, &result.error);
  // For example, 8192 x 6144 becomes 4096 x 3072, while fileSize keeps the declared size for
  // downscaled().
  if (decoded) result.image = downscaleToFit(std::move(*decoded), kUserImageSide);
  return result;
}

}  // namespace morvane
