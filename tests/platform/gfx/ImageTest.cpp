// Images, textures, read-back and blits.

#include "GlFixture.h"

#include "platform/gfx/Graphics.h"
#include "platform/gfx/MatcapImage.h"
#include "platform/gfx/RenderTargetPool.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/TexturePixels.h"
#include "platform/store/ImageCodec.h"

namespace morvane {
namespace {

// Every pixel different, alpha included.
Image pattern(int width, int height) {
    Image image(width, height);
    // Red grows by 7 per column and green by 11 per row, so a shifted, flipped or transposed copy
    // cannot compare equal. The casts wrap modulo 256: in a 23 by 17 image blue at (22, 16) is 352
    // and is stored as 96, while red stops at 154 and green at 176.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, Color32(std::uint8_t(x * 7), std::uint8_t(y * 11), std::uint8_t(x * y), std::uint8_t(255 - x - y)));
    return image;
}

// The position goes to clip space with no matrix and the sample is written unchanged, alpha
// included, so a target filled through this shader can be compared byte for byte with its source.
constexpr const char* kCopy = R"(@pass
@vertex
VARYING vec2 v_Uv;
void main() { v_Uv = a_Uv; gl_Position = vec4(a_Position, 1.0); }
@fragment
VARYING vec2 v_Uv;
uniform sampler2D _MainTex;
void main() { o_Color = texture(_MainTex, v_Uv); }
)";

// A byte c is sampled as c / 255 and comes out as (255 - c) / 255, which is again a whole byte:
// 154 turns into 101. Alpha is inverted as well.
constexpr const char* kInvert = R"(@pass
@vertex
VARYING vec2 v_Uv;
void main() { v_Uv = a_Uv; gl_Position = vec4(a_Position, 1.0); }
@fragment
VARYING vec2 v_Uv;
uniform sampler2D _MainTex;
void main() { o_Color = vec4(1.0) - texture(_MainTex, v_Uv); }
)";

TEST(ImageTest, DecodedRowsAreFlippedToBottomFirst) {
    DecodedImage decoded;
    decoded.width = 1;
    decoded.height = 2;
    decoded.rgba = {1, 2, 3, 4, 5, 6, 7, 8};  // top row first
    const Image image = Image::fromDecoded(decoded);
    // Row 0 of an Image is the bottom one, so the first four decoded bytes land in row 1 and the
    // last four in row 0.
    EXPECT_EQ(image.getPixel(0, 1), Color32(1, 2, 3, 4));
    EXPECT_EQ(image.getPixel(0, 0), Color32(5, 6, 7, 8));
    // The way back has to flip again, or a decoded image would be written out upside down.
    EXPECT_EQ(image.toDecoded().rgba, decoded.rgba);
}

TEST(ImageTest, PngRoundTripsByteExact) {
    // The sides differ, so swapping width and height would show. Alpha runs from 255 down to 217,
    // so a codec that drops it or premultiplies the colours by it fails the comparison.
    const Image original = pattern(23, 17);
    const std::vector<std::uint8_t> png = original.encodePng();
    std::string error;
    const std::optional<Image> decoded = Image::decode(png, &error);
    // ASSERT rather than EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(*decoded, original);
}

TEST(ImageTest, JpegKeepsTheSizeAndRoughlyThePixels) {
    // JPEG is lossy and stores no alpha. One flat colour leaves it little to lose, so a tolerance
    // of 4 on a red of 200 is enough at quality 90.
    const Image flat(16, 8, Color32(200, 100, 50, 255));
    const std::optional<Image> decoded = Image::decode(flat.encodeJpeg(90));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 16);
    EXPECT_EQ(decoded->height(), 8);
    EXPECT_NEAR(decoded->getPixel(3, 3).r, 200, 4);
}

TEST(ImageTest, CorruptBytesAndMissingFilesGiveAnError) {
    const std::uint8_t junk[] = {1, 2, 3, 4, 5};
    std::string error;
    EXPECT_FALSE(Image::decode(junk, &error));
    EXPECT_FALSE(error.empty());
    // Cleared so that the check on the second message cannot pass on text left by the failed
    // decode.
    error.clear();
    EXPECT_FALSE(Image::load("/nonexistent/file.png", &error));
    EXPECT_NE(error.find("nonexistent"), std::string::npos);
}

TEST(ImageTest, CropIsClampedToTheImage) {
    const Image image = pattern(10, 8);
    // The arguments are x, y, width and height. Pixel (3, 1) of the result is therefore (2 + 3, 3
    // + 1) = (5, 4) of the source.
    const Image inside = image.crop(2, 3, 4, 2);
    ASSERT_EQ(inside.width(), 4);
    ASSERT_EQ(inside.height(), 2);
    EXPECT_EQ(inside.getPixel(0, 0), image.getPixel(2, 3));
    EXPECT_EQ(inside.getPixel(3, 1), image.getPixel(5, 4));
    // The rectangle is cut at the edges, not moved inside. Columns 8 to 107 leave 8 and 9, and
    // rows -5 to 1 leave 0 and 1, so the result is 2 by 2 and its (1, 1) is the source's (9, 1).
    const Image clipped = image.crop(8, -5, 100, 7);
    EXPECT_EQ(clipped.width(), 2);
    EXPECT_EQ(clipped.height(), 2);
    EXPECT_EQ(clipped.getPixel(1, 1), image.getPixel(9, 1));
    // A rectangle wholly outside gives an empty image, not a failure.
    EXPECT_TRUE(image.crop(20, 20, 5, 5).empty());
}

TEST(ImageTest, BuiltInMatcapIsALitSphere) {
    const Image matcap = makeClayMatcap(64);
    ASSERT_EQ(matcap.width(), 64);
    // Lit from the upper left: brighter there than at the lower right.
    EXPECT_GT(matcap.getPixelColor(20, 44).grayscale(), matcap.getPixelColor(44, 20).grayscale());
    // Even the corner of the square is opaque.
    EXPECT_EQ(matcap.getPixel(0, 0).a, 255);
    // A second call must give the same bytes, so the generator may not use random values or state
    // kept between calls.
    EXPECT_EQ(makeClayMatcap(64), matcap);
}

using TargetTest = GlFixture;

TEST_F(TargetTest, TexturedImageComesBackThroughATargetUnchangedAndAsPng) {
    const Image original = pattern(20, 12);
    std::shared_ptr<Texture> texture = Texture::fromImage(original, FilterMode::Point);
    ASSERT_TRUE(texture);
    Material copy(Shader::fromSource("copy", kCopy));
    // With equal sizes and point filtering each target pixel takes exactly one texel. Another size
    // or linear filtering could mix neighbours and break the exact comparison.
    RenderTarget result(20, 12, RenderTarget::Depth::None, FilterMode::Point);
    Graphics::blit(texture, &result, copy);
    const Image back = result.read();
    EXPECT_EQ(back, original);
    EXPECT_EQ(Image::decode(back.encodePng()), original);
}

TEST_F(TargetTest, TexturePixelsReadBackUnchangedAndNothingForDepth) {
    const Image original = pattern(20, 12);
    std::shared_ptr<Texture> texture = Texture::fromImage(original, FilterMode::Point);
    ASSERT_TRUE(texture);
    EXPECT_EQ(readTexturePixels(*texture), original);
    // The result is an optional: a depth texture yields nullopt, not an empty image.
    EXPECT_EQ(readTexturePixels(*target->depthTexture()), std::nullopt);
}

TEST_F(TargetTest, BlitThroughAnInvertingMaterialGives255MinusX) {
    const Image original = pattern(16, 16);
    Material invert(Shader::fromSource("invert", kInvert));
    RenderTarget result(16, 16, RenderTarget::Depth::None, FilterMode::Point);
    Graphics::blit(Texture::fromImage(original, FilterMode::Point), &result, invert);
    const Image inverted = result.read();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const Color32 a = original.getPixel(x, y), b = inverted.getPixel(x, y);
            ASSERT_EQ(b, Color32(255 - a.r, 255 - a.g, 255 - a.b, 255 - a.a)) << x << "," << y;
        }
}

TEST_F(TargetTest, PartOfATextureCanBeReplaced) {
    // This image is both the first content of the texture and the model of the result: the loop
    // below applies the same patch to it on the CPU.
    Image expected(8, 8, Color32(10, 20, 30, 255));
    std::shared_ptr<Texture> texture = Texture::fromImage(expected, FilterMode::Point);
    const Image patch = pattern(3, 2);
    // The patch covers columns 4 to 6 and rows 5 to 6. Comparing the whole image afterwards also
    // catches a write outside that area.
    texture->setPixels(patch, 4, 5);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) expected.setPixel(4 + x, 5 + y, patch.getPixel(x, y));
    Material copy(Shader::fromSource("copy", kCopy));
    RenderTarget result(8, 8, RenderTarget::Depth::None, FilterMode::Point);
    Graphics::blit(texture, &result, copy);
    EXPECT_EQ(result.read(), expected);
}

TEST_F(TargetTest, ReadBackOfAPartAndCopyBetweenTargets) {
    const Image original = pattern(16, 16);
    Material copy(Shader::fromSource("copy", kCopy));
    RenderTarget source(16, 16, RenderTarget::Depth::None, FilterMode::Point);
    Graphics::blit(Texture::fromImage(original, FilterMode::Point), &source, copy);
    EXPECT_EQ(source.read(4, 5, 3, 2), original.crop(4, 5, 3, 2));
    // Ten pixels are asked for from 14 on, but only 14 and 15 exist. The read is clamped the way
    // crop is and returns 2 by 2.
    EXPECT_EQ(source.read(14, 14, 10, 10), original.crop(14, 14, 2, 2));
    RenderTarget same(16, 16, RenderTarget::Depth::None);
    Graphics::copy(source, &same);
    EXPECT_EQ(same.read(), original);
}

TEST_F(TargetTest, TexturesLoadFromPngFiles) {
    const Image original = pattern(5, 3);
    const std::string path = std::string(MORVANE_BINARY_DIR) + "/gfx-texture-test.png";
    {
        const std::vector<std::uint8_t> png = original.encodePng();
        // Binary mode matters: text mode on Windows would expand each newline byte inside the PNG.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_TRUE(file);
        std::fwrite(png.data(), 1, png.size(), file);
        // Closing flushes the buffered bytes, which must be on disk before the load below.
        std::fclose(file);
    }
    std::string error;
    std::shared_ptr<Texture> texture = Texture::load(path, &error, FilterMode::Point);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->width(), 5);
    EXPECT_EQ(texture->height(), 3);
    EXPECT_FALSE(Texture::load(path + ".missing", &error));
    std::remove(path.c_str());
}

TEST_F(TargetTest, TargetsNeverHaveAZeroSide) {
    // Both zero and negative sides are raised to 1. OpenGL cannot complete a framebuffer with a
    // zero-sized attachment.
    RenderTarget tiny(0, -3);
    EXPECT_EQ(tiny.width(), 1);
    EXPECT_EQ(tiny.height(), 1);
}

TEST_F(TargetTest, PoolReusesReturnedTargetsAndTrimsUnusedOnes) {
    RenderTargetPool pool;
    std::unique_ptr<RenderTarget> first = pool.get(32, 16, RenderTarget::Depth::None);
    // The raw address is kept only for comparing, since ownership moves into the pool on the next
    // line.
    const RenderTarget* address = first.get();
    pool.release(std::move(first));
    // The target was made with the default filter and is asked for with Point: the same object
    // comes back with its filter changed.
    std::unique_ptr<RenderTarget> again = pool.get(32, 16, RenderTarget::Depth::None, FilterMode::Point);
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->filter(), FilterMode::Point);
    std::unique_ptr<RenderTarget> other = pool.get(32, 16, RenderTarget::Depth::Bits24);
    EXPECT_NE(other.get(), address);
    pool.release(std::move(again));
    pool.release(std::move(other));
    EXPECT_EQ(pool.pooledCount(), 2u);
    pool.trim();  // both were returned since the last trim
    EXPECT_EQ(pool.pooledCount(), 2u);
    pool.trim();  // nobody took them since
    EXPECT_EQ(pool.pooledCount(), 0u);

    // A target drawing over another's depth is not pooled.
    RenderTarget owner(8, 8, RenderTarget::Depth::Bits24);
    auto sharing = std::make_unique<RenderTarget>(owner, FilterMode::Point);
    // Both return the same texture object, so the second target has no depth of its own.
    EXPECT_EQ(sharing->depthTexture(), owner.depthTexture());
    pool.release(std::move(sharing));
    EXPECT_EQ(pool.pooledCount(), 0u);
}

}  // namespace
}  // namespace morvane
