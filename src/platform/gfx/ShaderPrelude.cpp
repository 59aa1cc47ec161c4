/*
 * Supplies the GLSL text placed ahead of each stage's code and the names of the built-in uniforms.
 * Both preludes end in the same uniform block and light helper, so either stage can light a point.
 * The block's MAX_LIGHTS is a literal 8 that must stay equal to kMaxLights, the size of the arrays
 * on the C++ side. Falloff in the helper is (1 - r * r) squared, with r the distance over the
 * range: at half the range it is 0.75 * 0.75 = 0.5625, and from the full range on it is zero.
 */
#include "platform/gfx/ShaderPrelude.h"

#include "platform/gfx/VertexLayout.h"

#include <array>
#include <string>

namespace morvane {
namespace {

// Vertex and fragment stages must agree on the precision of shared int uniforms, and their ES
// defaults differ.
constexpr std::string_view kUniforms = R"(#ifdef GL_ES
precision highp int;
#endif
#define MAX_LIGHTS 8
uniform mat4 u_ObjectToWorld;
uniform mat4 u_WorldToObject;
uniform mat4 u_MatrixV;
uniform mat4 u_MatrixP;
uniform mat4 u_MatrixVP;
uniform mat4 u_MatrixMVP;
uniform mat4 u_MatrixITMV;
uniform vec3 u_CameraPosition;
uniform vec4 u_ScreenParams;
uniform int u_LightCount;
uniform vec4 u_LightPosition[MAX_LIGHTS];
uniform vec4 u_LightDirection[MAX_LIGHTS];
uniform vec4 u_LightColor[MAX_LIGHTS];
uniform vec4 u_LightParams[MAX_LIGHTS];

// Colour arriving from light i at a world point with a world normal: Lambert term, range
// falloff for point and spot lights, and the spot cone.
vec3 morvaneLight(int i, vec3 worldPosition, vec3 worldNormal) {
    vec4 params = u_LightParams[i];
    vec3 toLight = u_LightPosition[i].xyz;
    float attenuation = 1.0;
    if (u_LightPosition[i].w > 0.5) {
        toLight -= worldPosition;
        float distance = length(toLight);
        toLight /= max(distance, 1e-6);
        float r = clamp(distance / max(params.x, 1e-6), 0.0, 1.0);
        attenuation = (1.0 - r * r) * (1.0 - r * r);
        if (params.y > 0.5 && params.y < 1.5) {
            float cosAngle = dot(-toLight, normalize(u_LightDirection[i].xyz));
            float edge = u_LightDirection[i].w;
            attenuation *= smoothstep(edge, mix(edge, 1.0, 0.2), cosAngle);
        }
    }
    return u_LightColor[i].rgb * attenuation * max(dot(worldNormal, normalize(toLight)), 0.0);
}
)";

// VARYING is `out` here and `in` for fragments, so one declaration in code common to both stages
// serves both ends.
constexpr std::string_view kVertexInputs =
    "#define VARYING out\n"
    "layout(location = 0) in vec3 a_Position;\n"
    "layout(location = 1) in vec3 a_Normal;\n"
    "layout(location = 2) in vec4 a_Color;\n"
    "layout(location = 3) in vec2 a_Uv;\n"
    "layout(location = 4) in vec2 a_Uv2;\n";
// The locations above are literals inside a string, so this stops the build when a VertexLayout
// slot changes without them.
static_assert(VertexLayout::kPosition == 0 && VertexLayout::kNormal == 1 && VertexLayout::kColor == 2 &&
              VertexLayout::kUv == 3 && VertexLayout::kUv2 == 4);

constexpr std::string_view kFragmentOutputs =
    "#define VARYING in\n"
    "layout(location = 0) out vec4 o_Color;\n";

}  // namespace

std::string_view builtinUniformName(BuiltinUniform uniform) {
    // Indexed by the enum's value, so the order must follow BuiltinUniform exactly. Count only
    // sizes the array and is not a valid argument.
    static constexpr std::array<std::string_view, std::size_t(BuiltinUniform::Count)> names = {
        "u_ObjectToWorld", "u_WorldToObject", "u_MatrixV",      "u_MatrixP",          "u_MatrixVP",
        "u_MatrixMVP",     "u_MatrixITMV",    "u_CameraPosition", "u_ScreenParams",   "u_LightCount",
        "u_LightPosition", "u_LightDirection", "u_LightColor",  "u_LightParams"};
    return names[std::size_t(uniform)];
}

// The static string is built once and lives until exit, which keeps the returned view valid.
std::string_view vertexPrelude() {
    static const std::string text = std::string(kVertexInputs) + std::string(kUniforms);
    return text;
}

std::string_view fragmentPrelude() {
    static const std::string text = std::string(kFragmentOutputs) + std::string(kUniforms);
    return text;
}

}  // namespace morvane
