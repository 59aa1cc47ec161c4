// The developers' texture tools: colour packing, the flat colour atlas with its textured OBJ,
// and the vertex-colour bake rendered off screen.

#include "ViewportFixture.h"

#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "platform/store/Files.h"
#include "viewport/BakeVertexColorMap.h"
#include "viewport/ColorAtlas.h"
#include "viewport/ColorEncoder.h"
#include "viewport/TextureMapping.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace morvane {
namespace {

namespace fs = std::filesystem;

TEST(ColorEncoderTest, PackingThenDecodingReturnsEveryInputToThreeDecimals) {
    // Pins the packed number itself. A round trip alone would still pass if packing and unpacking
    // changed together, and colours packed earlier would then decode differently.
    EXPECT_NEAR(ColorEncoder::encode_values_in_color({0.5f, 0, 0, 1}, 0.2f, 0, 0).r, 228.151f, 1e-4f);
    struct Case {
        Color colour;
        float gloss, metal, mask;
    };
    // The rows cover both ends of the range and inputs finer than three decimals, such as 0.1234,
    // which can only come back rounded. Alpha differs from 1 in two rows, so a lost alpha shows.
    const Case cases[] = {
        {{0, 0, 0, 1}, 0, 0, 0},
        {{1, 1, 1, 0.5f}, 1, 1, 1},
        {{0.5f, 0.25f, 0.75f, 1}, 0.2f, 0.6f, 0.9f},
        {{0.1234f, 0.9876f, 0.0005f, 0.3f}, 0.3333f, 0.6667f, 0.0015f},
        {{0.999f, 0.001f, 0.5f, 1}, 0.004f, 0.996f, 0.5f},
    };
    // Scales by 1000 and measures the distance to the nearest whole number: 0.062 gives 62 and
    // passes, 0.0625 gives 62.5 and fails by 0.5. The slack of 0.001 absorbs float error in the
    // product.
    const auto threeDecimals = [](float v) { return std::abs(v * 1000.0f - std::round(v * 1000.0f)) < 1e-3f; };
    for (const Case& c : cases) {
        const Color packed = ColorEncoder::encode_values_in_color(c.colour, c.gloss, c.metal, c.mask);
        const ColorEncoder::Decode_values back = ColorEncoder::decode_values_from_color(packed);
        const float in[] = {c.colour.r, c.colour.g, c.colour.b, c.gloss, c.metal, c.mask};
        const float out[] = {back.color.r, back.color.g, back.color.b, back.glossiness, back.metalness, back.mask};
        for (int i = 0; i < 6; ++i) {
            // One 8-bit step, about 0.0039, is the most a value may drift. The case number comes
            // from the address of c within the array, so c has to stay a reference.
            EXPECT_NEAR(out[i], in[i], 1.0f / 255.0f) << "case " << &c - cases << " value " << i;
            EXPECT_TRUE(threeDecimals(out[i])) << out[i];
        }
        // Alpha is compared exactly because it passes through unpacked.
        EXPECT_EQ(back.color.a, c.colour.a);
    }
    // Out of range inputs stay in their own part of the channel.
    const auto held = ColorEncoder::decode_values_from_color(ColorEncoder::encode_values_in_color({2, -1, 0, 1}, 5, -3, 0));
    // The inputs 2 and 5 come back as 1, and -1 and -3 as 0. Without the limit, an excess in one
    // value would spill into the one sharing its channel.
    EXPECT_FLOAT_EQ(held.color.r, 1.0f);
    EXPECT_FLOAT_EQ(held.color.g, 0.0f);
    EXPECT_FLOAT_EQ(held.glossiness, 1.0f);
    EXPECT_FLOAT_EQ(held.metalness, 0.0f);
    // 0.0625 is exact in binary, so 62.5 thousandths is a true tie. Rounding halves upward would
    // give 0.063 instead.
    EXPECT_FLOAT_EQ(ColorEncoder::round3(0.0625f), 0.062f);  // halves to even
}

TEST(ColorAtlasTest, BlocksLieInsideTheTextureWithoutOverlap) {
    struct Case {
        std::size_t triangles;
        int side;
    };
    // The side is 3 pixels times the smallest square grid that holds the triangles: 5 triangles
    // need a 3 by 3 grid, so 9 pixels, and 10 need 4 by 4, so 12. No triangles still give one
    // block.
    const Case cases[] = {{1, 3}, {2, 6}, {4, 6}, {5, 9}, {10, 12}, {0, 3}};
    for (const Case& c : cases) {
        const ColorAtlas atlas(c.triangles);
        EXPECT_EQ(atlas.side(), c.side) << c.triangles;
        // One counter per pixel. The first block to claim a pixel reads 0 and leaves 1 behind, so
        // a second claim fails the comparison.
        std::vector<int> used(std::size_t(c.side * c.side), 0);
        for (std::size_t i = 0; i < c.triangles; ++i) {
            const ColorAtlas::Block b = atlas.block(i);
            // This has to stop the test, because a block outside the texture would index past the
            // end of the counters below.
            ASSERT_TRUE(b.x >= 0 && b.y >= 0 && b.x + 3 <= c.side && b.y + 3 <= c.side) << c.triangles << " " << i;
            for (int y = b.y; y < b.y + 3; ++y)
                for (int x = b.x; x < b.x + 3; ++x) EXPECT_EQ(used[std::size_t(y * c.side + x)]++, 0);
            // The coordinate is the centre of the block's middle pixel.
            const Vector2 uv = atlas.uv(i);
            // Multiplying by the side turns the coordinate back into pixels: a block starting at 3
            // gives 4.5, the middle of pixel 4.
            EXPECT_FLOAT_EQ(uv.x * float(c.side), float(b.x) + 1.5f);
            EXPECT_FLOAT_EQ(uv.y * float(c.side), float(b.y) + 1.5f);
        }
    }
    const ColorAtlas four(4);
    // Blocks fill a column before moving to the next one, so index 1 lies at (0, 3) and not at (3,
    // 0).
    const ColorAtlas::Block expected[] = {{0, 0}, {0, 3}, {3, 0}, {3, 3}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(four.block(i).x, expected[i].x);
        EXPECT_EQ(four.block(i).y, expected[i].y);
    }
}

TEST(ColorAtlasTest, EachBlockHasItsFirstVertexColourOnBlack) {
    // Each triangle uses all three vertices and differs only in which comes first: 0, 2, 1.
    // Blending the corners or taking another one would give a different colour than red, blue,
    // green.
    const std::uint32_t triangles[] = {0, 1, 2, 2, 1, 0, 1, 0, 2};
    const Color colours[] = {Color::red, Color::green, Color::blue};
    const ColorAtlas atlas(3);
    const Image image = atlas.paint(triangles, colours);
    // Three triangles need a 2 by 2 grid of blocks. The check stops the test before pixels are
    // read at positions that assume a side of 6.
    ASSERT_EQ(image.width(), 6);
    const Color expected[] = {Color::red, Color::blue, Color::green};
    for (std::size_t i = 0; i < 3; ++i) {
        const ColorAtlas::Block b = atlas.block(i);
        for (int y = b.y; y < b.y + 3; ++y)
            for (int x = b.x; x < b.x + 3; ++x) EXPECT_EQ(image.getPixel(x, y), Color32(expected[i])) << i;
    }
    // This pixel belongs to the fourth block at (3, 3), which no triangle owns, so it keeps the
    // opaque black background.
    EXPECT_EQ(image.getPixel(5, 5), Color32(0, 0, 0, 255));
}

class TextureToolsTest : public ViewportFixture {
protected:
    void SetUp() override {
        ViewportFixture::SetUp();
        // A return inside the base SetUp does not leave this one, so the missing GL context has to
        // be checked again here.
        if (!hasGl()) return;
        // Each test writes to a folder of its own name. It is emptied first so that a file from an
        // earlier run cannot satisfy a check.
        out = fs::path(MORVANE_BINARY_DIR) / "test-output" / "texture-tools" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(out);
        manager = &Node::create("Objects").addComponent<ObjectsManager>();
        // Lets the manager pass its first frame, which clears the current object, before square()
        // sets one.
        frame();
    }

    /// A current object of two triangles over the uv square, red below the diagonal and green above.
    ObjectsManager::Objects& square() {
        auto mesh = std::make_shared<Mesh>("square");
        // The corners on the diagonal appear twice, 0 with 4 and 2 with 5. Sharing them would
        // force one colour on both triangles and blur the edge between red and green.
        const Vector3 corners[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {1, 1, 0}};
        mesh->setVertices(corners);
        const Vector2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 1}};
        mesh->setUv(uvs);
        const Color colours[] = {Color::red, Color::red, Color::red, Color::green, Color::green, Color::green};
        mesh->setColors(colours);
        const std::uint32_t triangles[] = {0, 2, 1, 3, 5, 4};
        mesh->setTriangles(triangles);
        mesh->recalculateNormals();
        MeshRenderer& renderer = addObject(mesh, Color::white);
        auto record = ObjectsManager::Objects::create(
            &renderer.node(), mesh, renderer.material(), true, Vector3::one, Vector3::zero, Vector3::zero,
            std::vector<Color>(std::begin(colours), std::end(colours)), std::nullopt, std::nullopt,
            ObjectsManager::Object_type::topology);
        // The list takes ownership, so the local record is empty afterwards and the current object
        // has to be taken from the list's last entry. The returned reference is good for as long
        // as that entry stays.
        manager->objects_list.push_back(std::move(record));
        manager->currentObject = manager->objects_list.back().get();
        return *manager->currentObject;
    }

    // Reads in binary so line ends arrive as written. A missing file gives an empty string, which
    // the caller's line count catches before it looks at the last character.
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path out;
    ObjectsManager* manager = nullptr;
};

TEST_F(TextureToolsTest, ExportWritesTheObjWithBlockCoordinatesAndTheAtlas) {
    ObjectsManager::Objects& record = square();
    TextureMapping& tool = Node::create("tools").addComponent<TextureMapping>();
    tool.outputFolder = out;
    // The flag is a request: the next frame carries out the export and resets it.
    tool.export_ = true;
    frame();
    EXPECT_FALSE(tool.export_);
    const std::string obj = read(out / "test.obj");
    std::istringstream lines(obj);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    // One name line, a position and a normal for each of 6 vertices, and four lines per triangle:
    // 1 + 12 + 8 = 21. The fixed line numbers below rest on this count.
    ASSERT_EQ(all.size(), 1u + 2u * 6u + 2u * 4u);
    EXPECT_EQ(all[0], "o test");
    EXPECT_EQ(all[1], "v 0 0 0");
    EXPECT_EQ(all[2].rfind("vn ", 0), 0u);
    // The centre of the middle pixel is 1.5, and 1.5 / 6 = 0.25.
    EXPECT_EQ(all[13], "vt 0.25 0.25");  // the middle pixel of block (0, 0) in a side of 6
    EXPECT_EQ(all[16], "f 1/1/1 3/1/3 2/1/2");
    EXPECT_EQ(all[17], "vt 0.25 0.75");  // block (0, 3)
    // The three corners share one texture coordinate, numbered 4 here and 1 in the first face, so
    // the numbering moves on by three per triangle. Position and normal numbers are the mesh
    // indices plus one, in the mesh's own corner order.
    EXPECT_EQ(all[20], "f 4/4/4 6/4/6 5/4/5");
    // Checked on the raw text, because getline drops line ends and would hide a trailing one.
    EXPECT_NE(obj.back(), '\n');

    const auto atlas = Image::load(out / "albido.png");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->width(), 6);
    // PNG is lossless, so the file has to equal a freshly painted atlas pixel for pixel.
    EXPECT_EQ(*atlas, ColorAtlas(2).paint(record.mesh->indices(), record.mesh->colors()));
}

TEST_F(TextureToolsTest, BakeDrawsTheColoursAtTheirTextureCoordinates) {
    BakeVertexColorMap& bake = Node::create("bake").addComponent<BakeVertexColorMap>();
    bake.BakeVertexColorMapShader = shaders.find("bake_vertex_colors");
    ASSERT_TRUE(bake.BakeVertexColorMapShader);
    bake.outputFolder = out;
    bake.Resolution = 64;

    bake.bake = true;
    frame();  // no current object: nothing is written
    EXPECT_FALSE(bake.bake);
    EXPECT_FALSE(fs::exists(out / "VertexColors.png"));

    square();
    bake.bake = true;
    frame();
    const auto image = Image::load(out / "VertexColors.png");
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), 64);
    // Pixel (48, 8) lies near uv (0.76, 0.13), below the diagonal, and (8, 48) mirrors it above.
    // Both are far from the edge between the colours, and together they show that row 0 is v = 0.
    const Color32 below = image->getPixel(48, 8), above = image->getPixel(8, 48);
    EXPECT_GT(below.r, 200);
    EXPECT_LT(below.g, 40);
    EXPECT_GT(above.g, 200);
    EXPECT_LT(above.r, 40);
    EXPECT_EQ(above.a, 255);

    Mesh bare;
    const Vector3 p[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    bare.setVertices(p);
    EXPECT_FALSE(bake.render(bare, 16)) << "without texture coordinates there is nothing to bake into";
}

}  // namespace
}  // namespace morvane
