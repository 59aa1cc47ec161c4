/*
 * Turns shader text into a Shader and compiles its programs on demand. Parsing happens once, in
 * fromSource, while GLSL is compiled by program() when a pass is first asked for with a given
 * keyword mask. Callers get that mask from keywordMask, and the pair of pass and mask is the key
 * of the variant cache. Compiling needs a current GlContext, whose serial number records which
 * context a cached program belongs to.
 */
#include "platform/gfx/Shader.h"

#include "platform/base/Log.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/ShaderPrelude.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <sstream>

namespace morvane {

std::shared_ptr<Shader> Shader::fromSource(std::string name, std::string_view text, std::string* error) {
    std::string problem;
    std::optional<ShaderSource> source = ShaderSource::parse(text, &problem);
    if (!source) {
        if (error) *error = "shader \"" + name + "\": " + problem;
        return nullptr;
    }
    return std::shared_ptr<Shader>(new Shader(std::move(name), std::move(*source)));
}

std::shared_ptr<Shader> Shader::load(const std::filesystem::path& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot open shader \"" + path.string() + "\"";
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return fromSource(path.stem().string(), text.str(), error);
}

// With duplicate names the first pass wins.
int Shader::findPass(std::string_view name) const {
    for (std::size_t i = 0; i < source_.passes.size(); ++i)
        if (source_.passes[i].name == name) return int(i);
    return -1;
}

bool Shader::defaultsToBlack(std::string_view texture) const {
    return std::find(source_.blackTextures.begin(), source_.blackTextures.end(), texture) != source_.blackTextures.end();
}

// Declared keywords A, B, C with A and C enabled give 1 | 4 = 5. Enabled keywords that the shader
// does not declare are ignored and so create no extra variants. A 64-bit mask has room for 64
// declared keywords.
std::uint64_t Shader::keywordMask(std::span<const std::string> enabled) const {
    assert(std::is_sorted(enabled.begin(), enabled.end()));
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < source_.keywords.size(); ++i)
        if (std::binary_search(enabled.begin(), enabled.end(), source_.keywords[i])) mask |= std::uint64_t{1} << i;
    return mask;
}

const ShaderProgram* Shader::program(int pass, std::uint64_t keywordMask, std::string* error) {
    assert(pass >= 0 && pass < passCount());
    const GlContext* context = GlContext::current();
    assert(context);
    // Creates an empty entry when the pair is new. References into a std::map stay valid as others
    // are added.
    Variant& variant = variants_[{pass, keywordMask}];
    if (variant.contextSerial != context->serial()) {
        // First use, or a program of a context that is gone.
        const ShaderPassSource& code = source_.passes[std::size_t(pass)];
        // The context's prefix comes first because GLSL wants the version line ahead of everything
        // else, and the defines come before the code that tests them.
        std::string head(context->glslPrefix());
        for (std::size_t i = 0; i < source_.keywords.size(); ++i)
            if (keywordMask & (std::uint64_t{1} << i)) head += "#define " + source_.keywords[i] + " 1\n";
        // The #line directives make GLSL errors count lines in the shader's text instead of in the
        // assembled source.
        const std::string common = "#line " + std::to_string(source_.commonLine) + "\n" + source_.common;
        const auto stage = [&](std::string_view prelude, int line, const std::string& body) {
            return head + std::string(prelude) + common + "#line " + std::to_string(line) + "\n" + body;
        };
        variant.error.clear();
        variant.program = ShaderProgram::build(stage(vertexPrelude(), code.vertexLine, code.vertex),
                                               stage(fragmentPrelude(), code.fragmentLine, code.fragment),
                                               &variant.error);
        // The serial is stored for failures too, so a broken variant is neither compiled nor
        // logged again on each draw, only after a change of context.
        variant.contextSerial = context->serial();
        if (!variant.program) {
            variant.error = "shader \"" + name_ + "\" pass " + std::to_string(pass) + ": " + variant.error;
            Log::error(variant.error);
        }
    }
    // Copied on every failing call, cached or not; `error` is left untouched on success.
    if (!variant.program && error) *error = variant.error;
    return variant.program.get();
}

}  // namespace morvane
