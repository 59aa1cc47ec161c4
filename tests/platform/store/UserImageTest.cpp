/*
 * Checks that oversized user images are refused and that large ones are reduced by averaging
 * blocks of pixels. The PNG input is made in memory, either as a header that claims a size or as
 * an encoded flat picture, and goes through decodeUserImage. The averaging itself is checked by
 * calling downscaleToFit on hand-written pixels.
 */
#include "platform/store/ImageDownscale.h"
#include "platform/store/UserImage.h"
#include "PngHeader.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

// Fills all four channels with value, alpha included. Widening width first keeps the byte count
// out of int arithmetic.
DecodedImage filled(int width, int height, std::uint8_t value) {
  return DecodedImage{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, value)};
}

TEST(UserImageTest, HugeDeclaredSizesAreRefusedFromTheHeaderAlone) {
  struct Case {
    std::uint32_t width, height;
  };
  // 16384 x 8192 is what four 147 KB alpha files claimed; the others sit just past a limit.
  for (const Case c : {Case{16384, 8192}, Case{8192, 6145}, Case{16385, 2}, Case{2, 20000}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const UserImage result = decodeUserImage(test::pngClaiming(c.width, c.height, 147 * 1024));
    EXPECT_FALSE(result.image);
    // 16385 x 2 is only 32770 pixels, fewer than the 5000 x 20 picture accepted in the next test,
    // so a limit on the pixel count alone could not refuse it.
    EXPECT_TRUE(result.tooLarge);
    EXPECT_EQ(result.fileSize.width, int(c.width));
    EXPECT_EQ(result.fileSize.height, int(c.height));
    EXPECT_NE(result.error.find(std::to_string(c.width) + " x " + std::to_string(c.height)), std::string::npos)
        << result.error;
  }
  // A size within the limits is decoded, and this file has no pixels: corrupt, not too large.
  const UserImage small = decodeUserImage(test::pngClaiming(64, 64, 100));
  EXPECT_FALSE(small.image);
  EXPECT_FALSE(small.tooLarge);
  EXPECT_FALSE(small.error.empty());
}

TEST(UserImageTest, LargeImagesAreScaledDownToFitAndSmallOnesKeptAsTheyAre) {
  struct Case {
    int width, height, expectedWidth, expectedHeight;
  };
  // The longer side becomes 4096 and the other follows in proportion: 20 * 4096 / 5000 = 16.38
  // gives 16, and 30 * 4096 / 6000 = 20.48 gives 20. A height of 1 must not drop to 0.
  for (const Case c : {Case{5000, 20, 4096, 16}, Case{30, 6000, 20, 4096}, Case{4097, 1, 4096, 1},
                       Case{4096, 3, 4096, 3}, Case{7, 5, 7, 5}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const UserImage result = decodeUserImage(encodePng(filled(c.width, c.height, 77)));
    ASSERT_TRUE(result.image) << result.error;
    EXPECT_EQ(result.image->width, c.expectedWidth);
    EXPECT_EQ(result.image->height, c.expectedHeight);
    EXPECT_EQ(result.downscaled(), c.width != c.expectedWidth || c.height != c.expectedHeight);
    EXPECT_EQ(result.image->rgba, filled(c.expectedWidth, c.expectedHeight, 77).rgba) << "a flat picture stays flat";
  }
}

TEST(ImageDownscaleTest, EachNewPixelIsTheMeanOfTheBlockItCovers) {
  // 4 x 2, one grey level per pixel (row 0 first): 0 40 100 200 / 80 120 100 0.
  const std::uint8_t levels[] = {0, 40, 100, 200, 80, 120, 100, 0};
  DecodedImage image{4, 2, {}};
  for (const std::uint8_t level : levels) image.rgba.insert(image.rgba.end(), {level, level, level, 255});
  // The left block is (0 + 40 + 80 + 120) / 4 = 60, the right one (100 + 200 + 100 + 0) / 4 = 100.
  const DecodedImage half = downscaleToFit(image, 2);
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(half.rgba, (std::vector<std::uint8_t>{60, 60, 60, 255, 100, 100, 100, 255}));
  // Not a whole factor: 5 wide to 3, columns {0}, {1, 2}, {3, 4}.
  DecodedImage row{5, 1, {}};
  // The means are 10, (20 + 40) / 2 = 30 and (90 + 100) / 2 = 95. Alpha is 0 throughout, so a mean
  // weighted by alpha would not give these values.
  for (const std::uint8_t level : {10, 20, 40, 90, 100}) row.rgba.insert(row.rgba.end(), {level, 0, 0, 0});
  const DecodedImage three = downscaleToFit(row, 3);
  ASSERT_EQ(three.width, 3);
  EXPECT_EQ(three.rgba, (std::vector<std::uint8_t>{10, 0, 0, 0, 30, 0, 0, 0, 95, 0, 0, 0}));
  EXPECT_EQ(downscaleToFit(image, 4).rgba, image.rgba) << "an image that fits is unchanged";
}

}  // namespace
}  // namespace morvane
