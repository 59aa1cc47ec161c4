/*
 * Checks the PNG and JPEG encoders against decodeImage, which accepts both formats and gives RGBA
 * pixels. testImage builds the reference picture; PNG must return it byte for byte, JPEG only
 * within a tolerance. Encoders answer bad input with an empty buffer, the decoder with no image
 * and an error text.
 */
#include "platform/store/GZip.h"
#include "platform/store/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace morvane {
namespace {

// A gradient with transparency and a marked top-left pixel, so flips and channel swaps show.
DecodedImage testImage(int width, int height) {
  DecodedImage image;
  image.width = width;
  image.height = height;
  // The cast comes first so that the whole product is computed as size_t and not as int.
  image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      // Scales the column to the full range: at width 37, x runs from 0 to 36 and gives 0 to 255.
      // The lower bound of 1 avoids a division by zero for an image one pixel wide.
      pixel[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, width - 1));
      pixel[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, height - 1));
      pixel[2] = static_cast<std::uint8_t>((x + y) * 3);
      pixel[3] = static_cast<std::uint8_t>(255 - (x * 7 + y) % 256);
    }
  }
  // Alpha is not set here because the formula above already gives 255 at x = 0, y = 0.
  image.rgba[0] = 255;
  image.rgba[1] = 0;
  image.rgba[2] = 0;
  return image;
}

TEST(ImageCodec, PngRoundTripKeepsEveryByte) {
  for (const auto& [width, height] : {std::pair{1, 1}, std::pair{37, 23}, std::pair{256, 3}}) {
    SCOPED_TRACE(width);
    const DecodedImage image = testImage(width, height);
    const auto png = encodePng(image);
    ASSERT_FALSE(png.empty());
    std::string error;
    const auto decoded = decodeImage(png, &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width, width);
    EXPECT_EQ(decoded->height, height);
    EXPECT_EQ(decoded->rgba, image.rgba);
  }
}

TEST(ImageCodec, JpegRoundTripStaysWithinTolerance) {
  DecodedImage image = testImage(64, 48);
  // The comparison below covers all four channels, so alpha must already hold the opaque value
  // that a decoded JPEG has.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // JPEG has no alpha
  const auto jpeg = encodeJpeg(image, 95);
  ASSERT_FALSE(jpeg.empty());
  EXPECT_EQ(jpeg[0], 0xff);
  EXPECT_EQ(jpeg[1], 0xd8);
  std::string error;
  const auto decoded = decodeImage(jpeg, &error);
  ASSERT_TRUE(decoded) << error;
  ASSERT_EQ(decoded->width, 64);
  ASSERT_EQ(decoded->height, 48);
  long long totalError = 0;
  int worst = 0;
  for (std::size_t i = 0; i < image.rgba.size(); ++i) {
    const int difference = std::abs(int{decoded->rgba[i]} - int{image.rgba[i]});
    totalError += difference;
    worst = std::max(worst, difference);
  }
  // The average over 64 * 48 * 4 = 12288 bytes could hide a small ruined area, which the bound on
  // the worst byte catches.
  EXPECT_LT(static_cast<double>(totalError) / image.rgba.size(), 3.0);
  EXPECT_LT(worst, 64);
  // The top-left pixel is red, not the blue of a swapped channel order nor the bottom row.
  EXPECT_GT(decoded->rgba[0], 150);
  EXPECT_LT(decoded->rgba[2], 100);
}

TEST(ImageCodec, EncodersRefuseImagesWhoseBufferDoesNotMatch) {
  DecodedImage image = testImage(4, 4);
  // A 4 x 4 image needs 64 bytes; 63 would make an encoder read past the end.
  image.rgba.pop_back();
  EXPECT_TRUE(encodePng(image).empty());
  EXPECT_TRUE(encodeJpeg(image, 90).empty());
  EXPECT_TRUE(encodePng(DecodedImage{}).empty());
  DecodedImage huge;
  huge.width = kMaxImageSide + 1;
  huge.height = 1;
  EXPECT_TRUE(encodePng(huge).empty());
}

// Writes a big-endian 32-bit value, as PNG chunks hold them.
void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  // The highest byte goes first: 100000 is 0x000186a0 and is stored as 00 01 86 a0.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

TEST(ImageCodec, CorruptDataAndAbsurdSizesAreRefused) {
  const auto png = encodePng(testImage(16, 16));
  const auto jpeg = encodeJpeg(testImage(16, 16), 80);

  const std::vector<std::uint8_t> truncatedPng(png.begin(), png.begin() + png.size() / 2);
  const std::vector<std::uint8_t> truncatedJpeg(jpeg.begin(), jpeg.begin() + 20);
  // IHDR declares 100000 x 100000 pixels: refused from the header, before any decoding.
  auto hugePng = png;
  // The width follows the 8-byte signature and the chunk's 4-byte length and 4-byte type, so it
  // starts at 16, and the height at 20.
  putBigEndian(hugePng, 16, 100000);
  putBigEndian(hugePng, 20, 100000);
  auto widePng = png;  // within the side limit per axis, beyond the pixel limit in total
  // 16384 * 16384 is 268435456 pixels, which would take 1 GiB as RGBA.
  putBigEndian(widePng, 16, 16384);
  putBigEndian(widePng, 20, 16384);
  auto noisyPng = png;
  // The signature and the header chunk end at byte 33, so the size stays readable and the damage
  // falls on what comes after.
  for (std::size_t i = 40; i < noisyPng.size(); i += 3) noisyPng[i] ^= 0xa5;
  const std::vector<std::uint8_t> signatureOnly(png.begin(), png.begin() + 8);
  const std::vector<std::uint8_t> tgaLike = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 24, 0, 9, 9, 9};
  // An intact PNG inside gzip is refused too: the decoder does not unpack its input first.
  const std::vector<std::uint8_t> gzipped = gzipCompress(png);

  const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
      {"empty", {}},
      {"truncated png", truncatedPng},
      {"truncated jpeg", truncatedJpeg},
      {"huge png", hugePng},
      {"too many pixels", widePng},
      {"noisy png", noisyPng},
      {"signature only", signatureOnly},
      {"tga", tgaLike},
      {"gzip", gzipped},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_FALSE(decodeImage(bytes, &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace morvane
