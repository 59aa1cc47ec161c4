#pragma once
// A shader: its passes with their render state, the keywords that select variants, property
// defaults and the render queue, read from the text format of ShaderSource. Each (pass, keyword
// set) compiles into its own program on first use, with the GLSL prefix of the current context,
// and is cached.

#include "platform/gfx/PropertySet.h"
#include "platform/gfx/RenderState.h"
#include "platform/gfx/ShaderProgram.h"
#include "platform/gfx/ShaderSource.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace morvane {

class Shader {
public:
    // Null with the reason in `error` when the text breaks the format. GLSL errors appear when a
    // variant is first used.
    static std::shared_ptr<Shader> fromSource(std::string name, std::string_view text, std::string* error = nullptr);
    // Loads a ".shader" file; the name is the file's stem.
    static std::shared_ptr<Shader> load(const std::filesystem::path& path, std::string* error = nullptr);

    const std::string& name() const { return name_; }
    int renderQueue() const { return source_.queue; }
    int passCount() const { return int(source_.passes.size()); }
    // Index of the pass of that name, -1 when there is none.
    int findPass(std::string_view name) const;
    const RenderState& passState(int pass) const { return source_.passes.at(std::size_t(pass)).state; }
    std::span<const std::string> keywords() const { return source_.keywords; }

    // Values used when neither a material nor a global sets a property.
    const PropertySet& defaults() const { return source_.defaults; }
    bool defaultsToBlack(std::string_view texture) const;

    // Bit i is set when declared keyword i is among `enabled`, which must be sorted.
    std::uint64_t keywordMask(std::span<const std::string> enabled) const;
    // The program of a pass for a keyword mask, compiled on first use. Null when it does not
    // compile; the error goes to the log once and to `error` on every call.
    const ShaderProgram* program(int pass, std::uint64_t keywordMask, std::string* error = nullptr);

private:
    Shader(std::string name, ShaderSource source) : name_(std::move(name)), source_(std::move(source)) {}

    struct Variant {
        std::unique_ptr<ShaderProgram> program;
        std::string error;
        std::uint64_t contextSerial = 0;
    };

    std::string name_;
    ShaderSource source_;
    std::map<std::pair<int, std::uint64_t>, Variant> variants_;
};

}  // namespace morvane
