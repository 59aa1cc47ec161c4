#pragma once
// GLSL that every stage gets after the version line and the keyword defines: the vertex inputs,
// the fragment output, the uniforms the renderer sets for each draw, and a light helper.

#include <string_view>

namespace morvane {

// Uniforms the renderer sets itself; material properties never reach them.
enum class BuiltinUniform {
    ObjectToWorld,   // mat4
    WorldToObject,   // mat4
    MatrixV,         // mat4 world to view (the camera looks down -z of view space)
    MatrixP,         // mat4
    MatrixVP,        // mat4
    MatrixMVP,       // mat4
    MatrixITMV,      // mat4 inverse transpose of model-view: object normals to view space
    CameraPosition,  // vec3 world
    ScreenParams,    // vec4 target width, height, 1 / width, 1 / height
    LightCount,      // int
    LightPosition,   // vec4[kMaxLights] world position, w 1; or direction towards the light, w 0
    LightDirection,  // vec4[kMaxLights] spot direction (where the light shines), w cos(spot angle / 2)
    LightColor,      // vec4[kMaxLights] rgb colour times intensity, a intensity
    LightParams,     // vec4[kMaxLights] range, kind (0 directional, 1 spot, 2 point), shadow kind
                     //   (0 none, 1 hard, 2 soft), shadow strength
    Count
};

inline constexpr int kMaxLights = 8;

std::string_view builtinUniformName(BuiltinUniform uniform);
std::string_view vertexPrelude();
std::string_view fragmentPrelude();

}  // namespace morvane
