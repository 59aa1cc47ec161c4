#pragma once
// One linked GL program with its uniforms read back after linking: the renderer's built-ins by
// id, every other uniform by name with its type, array size and texture unit.

#include "platform/gfx/GlHandle.h"
#include "platform/gfx/ShaderPrelude.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class ShaderProgram {
public:
    struct Uniform {
        std::string name;     // without a trailing "[0]"
        int location;
        unsigned type;        // GL type enum
        int arraySize;
        int textureUnit;      // -1 unless a sampler
    };

    // Compiles both stages (complete sources) and links; null with the compiler's or linker's
    // log in `error` on failure.
    static std::unique_ptr<ShaderProgram> build(std::string_view vertexSource, std::string_view fragmentSource,
                                                std::string* error = nullptr);

    void use() const;
    unsigned glName() const { return program_.get(); }
    // Location of a built-in uniform, -1 when the program does not use it.
    int location(BuiltinUniform uniform) const { return builtins_[std::size_t(uniform)]; }
    // Material-settable uniforms, samplers included.
    std::span<const Uniform> uniforms() const { return uniforms_; }

private:
    ShaderProgram() = default;
    void reflect();

    GlHandle program_;
    std::array<int, std::size_t(BuiltinUniform::Count)> builtins_{};
    std::vector<Uniform> uniforms_;
};

}  // namespace morvane
