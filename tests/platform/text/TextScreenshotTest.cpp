// Renders one line per script through EGL and the glyph atlas, writes
// <build>/tests/platform/text/text_samples.png, and checks that every line is inked and that a
// colour tag shows its text, not the tag, in its colour.

#include "platform/gfx/EglContext.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/RenderTarget.h"
#include "platform/gfx/Texture.h"
#include "platform/text/GlyphAtlas.h"

#include "TextTestFonts.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvane {
namespace {

// The EGL context, the render target, the viewport, the shader's u_Size and the pixel loops all
// share this size, so one layout unit is one pixel of the picture.
constexpr int kWidth = 720;
constexpr int kHeight = 720;
constexpr Color32 kBackground{32, 33, 36, 255};

// One caption of the picture. The default width leaves a margin of 16 pixels on both sides, and
// lines is the line count the layout must give.
struct Sample {
    const char* name;
    std::string text;
    const Font* font;
    Color color;
    HorizontalAlignment alignment;
    float width = kWidth - 32;
    TextOverflow overflow = TextOverflow::Visible;
    std::size_t lines = 1;
};

// Draws glyph quads with a shader of its own; only this test needs one.
class QuadPainter {
public:
    // Needs a current GL context. Throws when a shader does not compile or the program does not
    // link, with the compile log in the message for the first case.
    explicit QuadPainter(const GlContext& context) {
        const std::string prefix(context.glslPrefix());
        // Positions arrive in pixels with y pointing up, and the shader scales them to clip space:
        // x 0 becomes -1, x 360 of 720 becomes 0 and x 720 becomes 1.
        const std::string vertex = prefix + R"(
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform vec2 u_Size;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = vec4(a_Position / u_Size * 2.0 - 1.0, 0.0, 1.0);
})";
        // Takes just the alpha of the atlas texel as coverage; the colour comes from the vertices,
        // so one page can serve glyphs of every colour.
        const std::string fragment = prefix + R"(
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_Atlas;
out vec4 o_Color;
void main() { o_Color = vec4(v_Color.rgb, v_Color.a * texture(u_Atlas, v_Uv).a); })";
        program_ = glCreateProgram();
        const GLuint vs = compile(GL_VERTEX_SHADER, vertex);
        const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        // Deleting an attached shader only marks it; GL frees it when the program that holds it is
        // deleted.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint linked = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &linked);
        if (!linked)
            throw std::runtime_error("quad shader does not link");
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
    }
    ~QuadPainter() {
        glDeleteBuffers(1, &vbo_);
        glDeleteVertexArrays(1, &vao_);
        glDeleteProgram(program_);
    }

    // Draws the quads of one atlas page; `textures` holds one texture per page.
    void draw(const std::vector<GlyphQuad>& quads, const std::vector<std::shared_ptr<Texture>>& textures) {
        // One draw call per page, since one atlas texture is bound at a time. The index into
        // textures must therefore equal GlyphQuad::page.
        for (std::uint32_t page = 0; page < textures.size(); ++page) {
            std::vector<float> vertices;
            for (const GlyphQuad& q : quads) {
                if (q.page != page)
                    continue;
                // Page rows are stored top first: (u0, v0) belongs at the top-left corner.
                const float corners[6][4] = {{q.x0, q.y1, q.u0, q.v0}, {q.x1, q.y1, q.u1, q.v0},
                                             {q.x1, q.y0, q.u1, q.v1}, {q.x0, q.y1, q.u0, q.v0},
                                             {q.x1, q.y0, q.u1, q.v1}, {q.x0, q.y0, q.u0, q.v1}};
                // Each corner becomes eight floats, x, y, u, v and then r, g, b, a. All six
                // corners of a quad repeat its colour.
                for (const auto& c : corners)
                    vertices.insert(vertices.end(), {c[0], c[1], c[2], c[3], q.color.r, q.color.g, q.color.b, q.color.a});
            }
            if (vertices.empty())
                continue;
            glUseProgram(program_);
            glUniform2f(glGetUniformLocation(program_, "u_Size"), kWidth, kHeight);
            glUniform1i(glGetUniformLocation(program_, "u_Atlas"), 0);
            textures[page]->bind(0);
            glBindVertexArray(vao_);
            glBindBuffer(GL_ARRAY_BUFFER, vbo_);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                         GL_STREAM_DRAW);
            // 32 bytes per vertex: the position starts at byte 0, the texture coordinates at 8 and
            // the colour at 16. This must match the order in which the corners were appended.
            const GLsizei stride = 8 * sizeof(float);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
            glEnable(GL_BLEND);
            // Edge pixels mix with what is already drawn: at a coverage of 0.25 an opaque glyph
            // adds a quarter of its colour and keeps three quarters of the background.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // One quad is 48 floats, and 48 / 8 gives its six vertices, two triangles.
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 8));
        }
    }

private:
    static GLuint compile(GLenum stage, const std::string& source) {
        const GLuint shader = glCreateShader(stage);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        GLint compiled = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (!compiled) {
            char log[1024] = {};
            glGetShaderInfoLog(shader, sizeof log, nullptr, log);
            throw std::runtime_error(std::string("quad shader: ") + log);
        }
        return shader;
    }

    GLuint program_ = 0;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
};

// Coverage pages as RGBA textures: white, with the coverage as alpha.
std::vector<std::shared_ptr<Texture>> uploadPages(GlyphAtlas& atlas) {
    // The result keeps the order of the atlas pages, which QuadPainter::draw relies on. Call it
    // after the last atlas.quads(), so that the pages hold the glyphs of every sample.
    std::vector<std::shared_ptr<Texture>> textures;
    for (std::size_t i = 0; i < atlas.pageCount(); ++i) {
        const AtlasPage& page = atlas.page(i);
        Image image(page.size(), page.size());
        for (int y = 0; y < page.size(); ++y)
            for (int x = 0; x < page.size(); ++x)
                image.setPixel(x, y, Color32(255, 255, 255, page.pixels()[y * page.size() + x]));
        textures.push_back(Texture::fromImage(image));  // image row y becomes texture row y
        atlas.markUploaded(i);
    }
    return textures;
}

// Pixel rows of one sample, counted from the bottom of the picture; bottom is included and top is
// not.
struct Band {
    int bottom;
    int top;
};

// Counts pixels whose channels sum to more than 360. The background sums to 32 + 33 + 36 = 101 and
// pure red to 255, so neither counts, and a tagged line drawn in its red base colour would not
// pass as inked. The band is clamped to the picture so that getPixel stays in range.
int inkedPixels(const Image& shot, Band band) {
    int count = 0;
    for (int y = std::max(0, band.bottom); y < std::min(kHeight, band.top); ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color32 p = shot.getPixel(x, y);
            count += (p.r + p.g + p.b) > 3 * 120 ? 1 : 0;
        }
    }
    return count;
}

TEST(TextScreenshot, ScriptsRenderWithoutMissingGlyphs) {
    std::unique_ptr<EglContext> context;
    try {
        context = std::make_unique<EglContext>(EglContext::Api::Desktop, kWidth, kHeight);
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no EGL context: " << e.what();
    }
    const Font& ui = FontCatalog::system().ui();
    const Font& icons = FontCatalog::system().icons();
    const Color text{0.91f, 0.92f, 0.93f, 1};
    // The order matters: the colour check at the end finds the "Tag" sample as bands[5], so a
    // sample inserted before it means changing that index.
    const std::vector<Sample> samples = {
        {"Latin", "Latin: Sculpt, paint & export — Français, Español, Türk", &ui, text, HorizontalAlignment::Left},
        {"Cyrillic", "Кириллица: Українська мова, русский язык", &ui, text, HorizontalAlignment::Left},
        {"Arabic", "العربية: مرحبا بكم في التطبيق ١٢٣", &ui, text, HorizontalAlignment::Right},
        {"Devanagari", "देवनागरी: हिंदी भाषा में स्वागत है", &ui, text, HorizontalAlignment::Left},
        {"CJK", "中日韩: 简体中文 中國傳統的 日本語のテキスト 한국어", &ui, text, HorizontalAlignment::Left},
        {"Tag", "<color=#FFFFFF>1.0</color>", &ui, Color::red, HorizontalAlignment::Center},
        {"Version", "Version <color=#E8EAED>1.0</color> <color=#8AB4F8>#42</color>", &ui, Color::gray,
         HorizontalAlignment::Left},
        {"Icons", "home brush undo redo settings visibility", &icons, text, HorizontalAlignment::Left},
        {"Mixed", "Mixed: abc سلام عليكم xyz 42", &ui, text, HorizontalAlignment::Left},
        {"Ellipsis", "Ellipsis: this caption is far too long for its box", &ui, text, HorizontalAlignment::Left, 360,
         TextOverflow::Ellipsis},
        {"Wrapped", "Wrapped and centred: a longer caption that takes three lines in its narrow box", &ui, text,
         HorizontalAlignment::Center, 460, TextOverflow::Visible, 3},
    };

    GlyphAtlas atlas;
    std::vector<GlyphQuad> quads;
    std::vector<Band> bands;
    // Samples stack downwards from 16 pixels below the upper edge, each followed by a gap of 22.
    float top = kHeight - 16;
    for (const Sample& sample : samples) {
        TextSettings settings;
        settings.font = sample.font;
        settings.fontSize = sample.font == &icons ? 40 : 26;
        settings.width = sample.width;
        // Wrapping is off for the ellipsis sample, so its long caption stays on one line and has
        // to be cut at 360.
        settings.wrap = sample.overflow == TextOverflow::Visible;
        settings.overflow = sample.overflow;
        settings.horizontal = sample.alignment;
        settings.color = sample.color;
        const TextLayout layout = layoutText(settings, sample.text);
        EXPECT_EQ(layout.missingGlyphs, 0u) << sample.name;
        EXPECT_EQ(layout.lines.size(), sample.lines) << sample.name;
        const float bottom = top - layout.height;
        for (GlyphQuad q : atlas.quads(layout)) {
            // Moves the quad from the layout's own box to its place in the picture, 16 pixels in
            // from the left and up to the sample's bottom edge.
            q.x0 += 16, q.x1 += 16, q.y0 += bottom, q.y1 += bottom;
            quads.push_back(q);
        }
        bands.push_back({static_cast<int>(bottom), static_cast<int>(top)});
        top = bottom - 22;
    }

    RenderTarget target(kWidth, kHeight, RenderTarget::Depth::None);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(kBackground.r / 255.0f, kBackground.g / 255.0f, kBackground.b / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    {
        QuadPainter painter(*context);
        // The textures are a temporary that lives until the end of this statement, so they outlast
        // the draw calls that use them.
        painter.draw(quads, uploadPages(atlas));
    }
    const Image shot = target.read();
    const std::string path = std::string(MORVANE_BINARY_DIR) + "/tests/platform/text/text_samples.png";
    const auto png = shot.encodePng();
    // The temporary stream closes the file at the end of this statement. Writing comes before the
    // pixel checks, so the picture is there to look at when one of them fails.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    ASSERT_FALSE(png.empty());

    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_GT(inkedPixels(shot, bands[i]), 100) << samples[i].name;
    // The tagged line is white: its base colour (red) shows nowhere.
    const Band tag = bands[5];
    int white = 0;
    for (int y = tag.bottom; y < tag.top; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color32 p = shot.getPixel(x, y);
            // White and the background have nearly equal red and green, while red text shows a
            // wide gap: half covered, it gives about 143 - 16 = 127.
            EXPECT_LT(p.r - p.g, 40) << "reddish pixel at " << x << ", " << y;
            // Only almost fully covered pixels pass 235 in all three channels, so blurred edges
            // are not counted.
            white += (p.r > 235 && p.g > 235 && p.b > 235) ? 1 : 0;
            // Leaves at the first reddish pixel, so that a wrongly coloured line gives one failure
            // and not one for every pixel.
            if (p.r - p.g >= 40)
                return;
        }
    }
    EXPECT_GT(white, 50);
}

}  // namespace
}  // namespace morvane
