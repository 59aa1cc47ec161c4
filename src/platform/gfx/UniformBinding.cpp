/*
 * Sends property values and renderer built-ins to GL uniforms. bindProperties walks the program's
 * reflected uniforms, picks one value for each and leaves the conversion to write, which goes by
 * the uniform's GL type first. Uniforms of a handled type are written even when no value is found,
 * so nothing carries over from the material bound before. The glUniform calls act on the program
 * in use, so the setBuiltin overloads need it bound too.
 */
#include "platform/gfx/UniformBinding.h"

#include "platform/gfx/GlContext.h"
#include "platform/gfx/Shader.h"
#include "platform/gfx/ShaderGlobals.h"
#include "platform/gfx/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace morvane {
namespace {

// A value of another type, such as a colour, counts as 0.
float scalar(const PropertyValue& value) {
    if (const float* f = std::get_if<float>(&value)) return *f;
    if (const int* i = std::get_if<int>(&value)) return float(*i);
    return 0.0f;
}

// A scalar lands in x: 2 becomes (2, 0, 0, 0). An array gives its first entry, or zero when empty.
Vector4 vector(const PropertyValue& value) {
    if (const Vector4* v = std::get_if<Vector4>(&value)) return *v;
    if (const Color* c = std::get_if<Color>(&value)) return {c->r, c->g, c->b, c->a};
    if (const auto* a = std::get_if<std::vector<Vector4>>(&value)) return a->empty() ? Vector4::zero : a->front();
    return Vector4(scalar(value), 0.0f, 0.0f, 0.0f);
}

void write(const ShaderProgram::Uniform& u, const PropertyValue* value, const Shader& shader) {
    const GLint at = u.location;
    switch (u.type) {
        case GL_FLOAT: glUniform1f(at, value ? scalar(*value) : 0.0f); return;
        case GL_INT:
        case GL_BOOL: {
            // Ints go straight through, as a detour through float would turn 16777217 into
            // 16777216. Floats are cut toward zero.
            const int* i = value ? std::get_if<int>(value) : nullptr;
            glUniform1i(at, i ? *i : int(value ? scalar(*value) : 0.0f));
            return;
        }
        case GL_FLOAT_VEC2:
        case GL_FLOAT_VEC3:
        case GL_FLOAT_VEC4: {
            // Arrays take a vector array; a single vector fills the first entry.
            std::vector<Vector4> entries(std::size_t(u.arraySize), Vector4::zero);
            if (const auto* array = value ? std::get_if<std::vector<Vector4>>(value) : nullptr)
                std::copy_n(array->begin(), std::min(array->size(), entries.size()), entries.begin());
            else if (value)
                entries[0] = vector(*value);
            // Relies on Vector4 holding x, y, z and w as four adjacent floats.
            if (u.type == GL_FLOAT_VEC4) {
                glUniform4fv(at, GLsizei(entries.size()), &entries[0].x);
                return;
            }
            // Narrower vectors are packed tightly, as GL expects: a vec2[3] takes 6 floats and
            // drops each z and w.
            const int width = u.type == GL_FLOAT_VEC2 ? 2 : 3;
            std::vector<float> packed;
            for (const Vector4& e : entries) packed.insert(packed.end(), &e.x, &e.x + width);
            (width == 2 ? glUniform2fv : glUniform3fv)(at, GLsizei(entries.size()), packed.data());
            return;
        }
        case GL_FLOAT_MAT4: {
            const Matrix4x4* m = value ? std::get_if<Matrix4x4>(value) : nullptr;
            glUniformMatrix4fv(at, 1, GL_FALSE, (m ? *m : Matrix4x4::zero).data());
            return;
        }
        case GL_SAMPLER_2D: {
            const auto* texture = value ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr;
            // A stored but null texture gets the default as well.
            if (texture && *texture) {
                (*texture)->bind(u.textureUnit);
                return;
            }
            GlContext& context = *GlContext::current();
            (shader.defaultsToBlack(u.name) ? context.blackTexture() : context.whiteTexture())->bind(u.textureUnit);
            return;
        }
        default: return;  // types no property maps to keep their zero
    }
}

}  // namespace

void bindProperties(const ShaderProgram& program, const PropertySet& material, const Shader& shader) {
    const PropertySet& globals = shaderGlobals();
    for (const ShaderProgram::Uniform& u : program.uniforms()) {
        // The first set that has the name wins, whatever type it holds: a material value of an
        // unsuitable type is converted or zeroed by write and does not fall back to the global.
        const PropertyValue* value = material.find(u.name);
        if (!value) value = globals.find(u.name);
        if (!value) value = shader.defaults().find(u.name);
        write(u, value, shader);
    }
}

void setBuiltin(const ShaderProgram& program, BuiltinUniform uniform, const Matrix4x4& value) {
    const int at = program.location(uniform);
    // The test lets callers set a built-in without asking whether the program uses it.
    if (at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, value.data());
}

void setBuiltin(const ShaderProgram& program, BuiltinUniform uniform, Vector3 value) {
    const int at = program.location(uniform);
    if (at >= 0) glUniform3f(at, value.x, value.y, value.z);
}

void setBuiltin(const ShaderProgram& program, BuiltinUniform uniform, Vector4 value) {
    const int at = program.location(uniform);
    if (at >= 0) glUniform4f(at, value.x, value.y, value.z, value.w);
}

void setBuiltin(const ShaderProgram& program, BuiltinUniform uniform, int value) {
    const int at = program.location(uniform);
    if (at >= 0) glUniform1i(at, value);
}

void setBuiltin(const ShaderProgram& program, BuiltinUniform uniform, std::span<const Vector4> values) {
    const int at = program.location(uniform);
    // The emptiness test must come before values[0], which does not exist in an empty span.
    if (at >= 0 && !values.empty()) glUniform4fv(at, GLsizei(values.size()), &values[0].x);
}

}  // namespace morvane
