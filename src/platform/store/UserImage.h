#pragma once

// The one check every image the user brings goes through (matcaps, brush alphas, picked images
// and whatever else is read from the user's files): its declared size is read from the header
// before a pixel is decoded, so a small file that claims a huge picture costs nothing. Images
// with more than kUserImageDecodePixels are refused; larger sides than kUserImageSide are
// decoded and scaled down to fit, so no user image holds more than 4096 x 4096 pixels.

#include "platform/store/ImageCodec.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace morvane {

inline constexpr int kUserImageSide = 4096;
inline constexpr std::int64_t kUserImageDecodePixels = std::int64_t{8192} * 6144;

struct UserImage {
  // None when refused; `error` says why.
  std::optional<DecodedImage> image;
  // The size the file declares (0 when unreadable).
  ImageSize fileSize;
  // Refused for its size alone.
  bool tooLarge = false;
  std::string error;

  bool downscaled() const {
    return image && (image->width != fileSize.width || image->height != fileSize.height);
  }
};

UserImage decodeUserImage(std::span<const std::uint8_t> bytes);

}  // namespace morvane
