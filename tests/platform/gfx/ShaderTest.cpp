// The shader text format, and that every shader of assets/ builds in both GLSL dialects.

#include "platform/base/Log.h"
#include "platform/gfx/EglContext.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/RenderTarget.h"
#include "platform/gfx/Shader.h"
#include "platform/gfx/ShaderSource.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace morvane {
namespace {

TEST(ShaderSourceTest, ReadsPassesStatesKeywordsAndDefaults) {
    std::string error;
    const std::optional<ShaderSource> s = ShaderSource::parse(R"(// a comment
@queue transparent
@keywords A B A
@property _Tint color 1 0.5 0 1
@property _Count int 3
@property _Mask texture black
@common
uniform vec4 _Tint;
@pass Outline
@cull front
@zwrite off
@ztest always
@blend additive
@colormask off
@vertex
void main() {}
@fragment
void main() {}
@pass
@vertex
void main() {}
@fragment
void main() {}
)",
                                                              &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->queue, 3000);
    // The repeated A is dropped and the order of first appearance stays. The order matters if a
    // variant mask gives each keyword a bit by position.
    EXPECT_EQ(s->keywords, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(s->defaults.getColor("_Tint"), Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(s->defaults.getInt("_Count"), 3);
    EXPECT_EQ(s->blackTextures, std::vector<std::string>{"_Mask"});
    EXPECT_EQ(s->commonLine, 8);
    ASSERT_EQ(s->passes.size(), 2u);
    const ShaderPassSource& outline = s->passes[0];
    EXPECT_EQ(outline.name, "Outline");
    EXPECT_EQ(outline.state.cull, RenderState::Cull::Front);
    EXPECT_FALSE(outline.state.depthWrite);
    EXPECT_EQ(outline.state.depthTest, RenderState::DepthTest::Always);
    EXPECT_EQ(outline.state.blend, RenderState::Blend::Additive);
    EXPECT_FALSE(outline.state.colorWrite);
    EXPECT_EQ(outline.vertexLine, 16);
    // The second pass sets no state, so it must equal a default RenderState: what Outline set may
    // not carry over.
    EXPECT_EQ(s->passes[1].state, RenderState());
}

TEST(ShaderSourceTest, BrokenTextIsRefusedWithItsLine) {
    // Each text is paired with a fragment of its message. The fragment is searched for, so the
    // message may say more around it.
    const std::pair<const char*, const char*> cases[] = {
        {"@pass\n@vertex\nx\n", "needs @vertex and @fragment"},
        {"void main() {}\n", "line 1"},
        {"@pass\n@cull sideways\n", "line 2: bad value"},
        {"@queue soon\n", "bad queue"},
        {"@keywords 9lives\n", "bad keyword"},
        {"@property _X color 1 2\n", "bad @property"},
        {"@shine\n", "unexpected @shine"},
        {"", "no @pass"},
        {"@pass\n@vertex\nx\n@fragment\ny\n@common\n", "unexpected @common"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ShaderSource::parse(text, &error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << text << " -> " << error;
    }
}

class DialectTest : public testing::TestWithParam<EglContext::Api> {};

TEST_P(DialectTest, EveryAssetShaderBuildsEveryPassAndKeywordVariant) {
    Log::setEchoLevel(LogLevel::Exception);
    EglContext context(GetParam());
    EXPECT_EQ(context.isEs(), GetParam() == EglContext::Api::Es);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MORVANE_SOURCE_DIR "/assets/shaders")) {
        if (entry.path().extension() != ".shader") continue;
        std::string error;
        std::shared_ptr<Shader> shader = Shader::load(entry.path(), &error);
        ASSERT_TRUE(shader) << error;
        // One bit per keyword: 3 keywords give 8 variants, masks 0 to 7. The shift is done in 64
        // bits to match the mask.
        const std::uint64_t variants = std::uint64_t{1} << shader->keywords().size();
        for (int pass = 0; pass < shader->passCount(); ++pass)
            for (std::uint64_t mask = 0; mask < variants; ++mask)
                EXPECT_TRUE(shader->program(pass, mask, &error)) << entry.path() << ": " << error;
        ++count;
    }
    // Without a lower bound, a folder with no .shader files would pass, as the loop would check
    // nothing.
    EXPECT_GE(count, 5);

    // And draws: a full-screen pass of the unlit shader fills a target.
    std::shared_ptr<Shader> unlit = Shader::load(MORVANE_SOURCE_DIR "/assets/shaders/unlit_color.shader");
    Material red(unlit);
    red.setColor("_Color", Color::red);
    // Pixel (4, 4) lies well inside the 8 x 8 target, so the check does not depend on how edges
    // are covered.
    RenderTarget target(8, 8, RenderTarget::Depth::Bits24);
    Graphics::blit(nullptr, &target, red);
    EXPECT_EQ(target.read().getPixel(4, 4), Color32(255, 0, 0, 255));
}

// Runs the test once per dialect, each time with a context of its own.
INSTANTIATE_TEST_SUITE_P(Both, DialectTest, testing::Values(EglContext::Api::Desktop, EglContext::Api::Es));

}  // namespace
}  // namespace morvane
