// Material properties of every kind reach the shader; copies are independent.

#include "GlFixture.h"

#include "platform/gfx/Texture.h"

namespace morvane {
namespace {

TEST(MaterialTest, CopiesAreIndependentAndCopyAllPropertiesTakesKeywordsToo) {
    // This test runs without the GL fixture, so the shader is parsed but not compiled for the GPU.
    // Empty stages are enough, as only the queue of 2100 is read from it.
    auto shader = Shader::fromSource("plain", "@queue 2100\n@pass\n@vertex\nvoid main() {}\n@fragment\nvoid main() {}\n");
    ASSERT_TRUE(shader);
    Material original(shader, "original");
    original.setFloat("_Rotation", 30.0f);
    original.enableKeyword("texcoord2");
    EXPECT_EQ(original.renderQueue(), 2100);
    original.setRenderQueue(3000);

    Material copy(original);
    // Changed after the copy was made: if the two shared their storage, the original would now
    // read 90 instead of 30.
    copy.setFloat("_Rotation", 90.0f);
    EXPECT_EQ(original.getFloat("_Rotation"), 30.0f);
    EXPECT_EQ(copy.renderQueue(), 3000);
    EXPECT_TRUE(copy.isKeywordEnabled("texcoord2"));

    Material other(shader, "other");
    other.setColor("_Tint", Color::red);
    // Takes over values and keywords but neither the name nor the render queue. The other material
    // never set a queue, so it still reports the shader's 2100, not the 3000 set on the original.
    // The copy constructor above does carry the 3000 over.
    other.copyPropertiesFromMaterial(original);
    EXPECT_FALSE(other.hasProperty("_Tint"));  // replaced, not merged
    EXPECT_EQ(other.getFloat("_Rotation"), 30.0f);
    EXPECT_TRUE(other.isKeywordEnabled("texcoord2"));
    EXPECT_EQ(other.name(), "other");
    EXPECT_EQ(other.renderQueue(), 2100);  // the queue stays its own
}

TEST(MaterialTest, IntsAndFloatsReadAsEachOtherAndOtherKindsFallBack) {
    PropertySet set;
    set.setInt("_hideMask", 1);
    set.setFloat("_vertColors", 0.0f);
    EXPECT_EQ(set.getFloat("_hideMask"), 1.0f);
    // A stored zero is a value: it must come back as 0 and not as the fallback 7.
    EXPECT_EQ(set.getInt("_vertColors", 7), 0);
    // A number is not converted to a colour, so the caller's fallback is returned.
    EXPECT_EQ(set.getColor("_hideMask", Color::blue), Color::blue);
    EXPECT_EQ(set.getInt("missing", 5), 5);
    // Setting a null texture leaves no property behind.
    set.setTexture("_MatCap", nullptr);
    EXPECT_FALSE(set.hasProperty("_MatCap"));
}

using MaterialDrawTest = GlFixture;

TEST_F(MaterialDrawTest, EveryPropertyKindReachesItsUniform) {
    // The colour is built from one property of each kind; each contributes a quarter.
    std::shared_ptr<Shader> s = Shader::fromSource("kinds", R"(@pass
@vertex
void main() { gl_Position = u_MatrixMVP * vec4(a_Position, 1.0); }
@fragment
uniform int _Count;
uniform float _Level;
uniform vec4 _Tint;
uniform vec4 _Offsets[3];
uniform mat4 _Mix;
uniform sampler2D _Ramp;
void main() {
    float r = float(_Count) * 0.25 + _Level;                 // 0.25 + 0.25
    float g = _Tint.g + _Offsets[2].y;                        // 0.25 + 0.25
    float b = (_Mix * vec4(1.0, 0.0, 0.0, 0.0)).z;            // column 0, row 2
    float a = texture(_Ramp, vec2(0.5)).r;                    // 128 / 255
    o_Color = vec4(r, g, b, a);
}
)");
    ASSERT_TRUE(s);
    auto material = std::make_shared<Material>(s);
    material->setInt("_Count", 1);
    material->setFloat("_Level", 0.25f);
    material->setColor("_Tint", Color(0.0f, 0.25f, 0.0f, 1.0f));
    // Only the last element is non-zero, so the green sum is right only if all three elements are
    // uploaded.
    const Vector4 offsets[] = {Vector4::zero, Vector4::zero, Vector4(0.0f, 0.25f, 0.0f, 0.0f)};
    material->setVectorArray("_Offsets", offsets);
    Matrix4x4 mix = Matrix4x4::zero;
    // The indices are row, then column. The shader multiplies by (1, 0, 0, 0), which picks column
    // 0, and reads z, which is row 2. A transposed upload would give 0 instead of 1.
    mix(2, 0) = 1.0f;
    material->setMatrix("_Mix", mix);
    // One texel, so filtering cannot change the sampled value.
    material->setTexture("_Ramp", Texture::fromImage(Image(1, 1, Color32(128, 0, 0, 255))));
    MeshRenderer& renderer = addObject(makeCube(), material);
    const Color32 pixel = renderImage().getPixel(32, 24);
    // 0.5 is 127.5 in bytes and may round either way, hence the tolerance of 1. Blue is exactly
    // 1.0 and needs none.
    EXPECT_NEAR(pixel.r, 128, 1);
    EXPECT_NEAR(pixel.g, 128, 1);
    EXPECT_EQ(pixel.b, 255);
    EXPECT_NEAR(pixel.a, 128, 1);

    // Unset, each kind reads zero (textures white); the next draw does not inherit the last values.
    renderer.setMaterial(std::make_shared<Material>(s));
    EXPECT_EQ(renderImage().getPixel(32, 24), Color32(0, 0, 0, 255));
}

TEST_F(MaterialDrawTest, LineMeshesDrawAsLines) {
    auto mesh = std::make_shared<Mesh>("lines");
    const Vector3 ends[] = {Vector3(-3.0f, 0.0f, 0.0f), Vector3(3.0f, 0.0f, 0.0f), Vector3(0.0f, -3.0f, 0.0f), Vector3(0.0f, 3.0f, 0.0f)};
    // Each pair of indices is one segment: 0-1 runs along X and 2-3 along Y, with nothing joining
    // them.
    const std::uint32_t segments[] = {0, 1, 2, 3};
    mesh->setVertices(ends);
    ASSERT_TRUE(mesh->setIndices(segments, MeshTopology::Lines));
    addObject(mesh, unlit(Color::red));
    const Image image = renderImage();
    int horizontal = 0, vertical = 0;
    // The line runs along the border between rows 23 and 24, so the rasteriser may pick either
    // one; a hit in either counts.
    for (int x = 0; x < 64; ++x) horizontal += image.getPixel(x, 24) == kRed || image.getPixel(x, 23) == kRed;
    for (int y = 0; y < 48; ++y) vertical += image.getPixel(32, y) == kRed || image.getPixel(31, y) == kRed;
    EXPECT_GT(horizontal, 40);
    EXPECT_GT(vertical, 40);
    EXPECT_EQ(image.getPixel(5, 5), kBlue);
}

}  // namespace
}  // namespace morvane
