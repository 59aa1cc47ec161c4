#include "platform/gfx/Image.h"
#include "sculpt/AlphaGridFromImage.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(AlphaGrid, ValueIsTheBrightestChannelAndIgnoresTransparency) {
    struct Case {
        Color32 pixel;
        float value;
    };
    const Case cases[] = {{{255, 0, 0, 255}, 1.0f},
                          {{128, 128, 128, 255}, 128.0f / 255.0f},
                          {{10, 200, 30, 0}, 200.0f / 255.0f},
                          {{0, 0, 0, 255}, 0.0f}};
    for (const Case& c : cases) {
        const BrushAlphaGrid grid = alphaGridFromImage(Image(1, 1, c.pixel));
        EXPECT_FLOAT_EQ(grid.getValue(0.5f, 0.5f), c.value) << int(c.pixel.r) << "," << int(c.pixel.g);
    }
}

TEST(AlphaGrid, ColumnsAreRunsOfHeightPixelsOfThePixelArray) {
    // A 4 x 2 image whose pixel number i has the grey level 10 * i.
    Image image(4, 2);
    for (int i = 0; i < 8; ++i) image.pixels()[std::size_t(i)] = Color32(std::uint8_t(10 * i), 0, 0, 255);
    const BrushAlphaGrid grid = alphaGridFromImage(image);
    ASSERT_TRUE(grid.valid());
    EXPECT_EQ(grid.width, 4);
    EXPECT_EQ(grid.height, 2);
    EXPECT_FLOAT_EQ(grid.getValue(0.0f, 0.0f), 0.0f / 255.0f);
    EXPECT_FLOAT_EQ(grid.getValue(0.0f, 0.5f), 10.0f / 255.0f);
    EXPECT_FLOAT_EQ(grid.getValue(0.75f, 0.0f), 60.0f / 255.0f);
    EXPECT_FLOAT_EQ(grid.getValue(1.0f, 1.0f), 70.0f / 255.0f) << "1 reads the last entry";
}

TEST(AlphaGrid, GeneratedAlphasSampleAsDrawn) {
    struct Case {
        const char* file;
        float x, y;
        float low, high;
    };
    const Case cases[] = {
        {"Basic/round_hard.png", 0.5f, 0.5f, 1.0f, 1.0f},   // inside the disc
        {"Basic/round_hard.png", 0.02f, 0.02f, 0.0f, 0.0f}, // outside it, in the corner
        {"Basic/round_soft.png", 0.5f, 0.5f, 0.95f, 1.0f},
        {"Basic/round_soft.png", 0.75f, 0.5f, 0.3f, 0.7f},  // half way out: half strength
        {"Basic/square.png", 0.9f, 0.1f, 0.95f, 1.0f},      // the square fills nearly all
        // Grid y runs along the picture's rows (x along its columns): the vertical stripes
        // alternate in y, bright through the middle, dark a sixth of the width away.
        {"More/stripes.png", 0.5f, 0.5f, 0.95f, 1.0f},
        {"More/stripes.png", 0.2f, 0.5f + 1.0f / 12.0f, 0.0f, 0.05f},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto image = Image::load(std::string(MORVANE_SOURCE_DIR "/assets/alphas/") + c.file, &error);
        ASSERT_TRUE(image) << c.file << ": " << error;
        EXPECT_EQ(image->width(), 128);
        const BrushAlphaGrid grid = alphaGridFromImage(*image);
        const float v = grid.getValue(c.x, c.y);
        EXPECT_GE(v, c.low) << c.file << " at " << c.x << ", " << c.y;
        EXPECT_LE(v, c.high) << c.file << " at " << c.x << ", " << c.y;
    }
}

}  // namespace
}  // namespace morvane
