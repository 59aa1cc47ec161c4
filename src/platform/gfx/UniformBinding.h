#pragma once
// Writes values into the uniforms of the bound program.

#include "platform/base/Matrix4x4.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"
#include "platform/gfx/PropertySet.h"
#include "platform/gfx/ShaderProgram.h"

#include <span>

namespace morvane {

class Shader;

// Every property uniform of `program` (which must be in use) gets the material's value, else the
// shader-wide global's, else the shader's default, else zero; samplers without a texture get a
// white texture, or black where the shader says so.
void bindProperties(const ShaderProgram& program, const PropertySet& material, const Shader& shader);

void setBuiltin(const ShaderProgram& program, BuiltinUniform uniform, const Matrix4x4& value);
void setBuiltin(const ShaderProgram& program, BuiltinUniform uniform, Vector3 value);
void setBuiltin(const ShaderProgram& program, BuiltinUniform uniform, Vector4 value);
void setBuiltin(const ShaderProgram& program, BuiltinUniform uniform, int value);
void setBuiltin(const ShaderProgram& program, BuiltinUniform uniform, std::span<const Vector4> values);

}  // namespace morvane
