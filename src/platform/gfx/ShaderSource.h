#pragma once
// The text form of a shader: GLSL written once for both "330 core" and "300 es", split into
// passes by directive lines that begin with '@':
//
//   @queue 2000                     render queue (or background, geometry, alphatest, transparent, overlay)
//   @keywords texcoord2 flat        keywords that select variants (each set one #define)
//   @property _Tint color 1 1 1 1   default used when neither the material nor a global sets it
//   @property _MatCap texture white (int, float, color, vector, texture white|black)
//   @common                         GLSL shared by every stage of every pass
//   @pass Name                      starts a pass; its state lines follow:
//   @cull back|front|off   @zwrite on|off   @ztest less|lequal|equal|gequal|greater|notequal|always
//   @blend off|alpha|premultiplied|additive|multiply   @colormask on|off
//   @vertex / @fragment             the pass's stage code
//
// Stage code sees VARYING (out in the vertex stage, in in the fragment stage), the vertex inputs
// a_Position, a_Normal, a_Color, a_Uv, a_Uv2, the output o_Color and the renderer's uniforms
// (see ShaderPrelude.h); names beginning "u_" are the renderer's. Any other uniform is a property,
// set by the material or the shader-wide globals under the same name.

#include "platform/gfx/PropertySet.h"
#include "platform/gfx/RenderState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

struct ShaderPassSource {
    std::string name;
    RenderState state;
    std::string vertex;
    std::string fragment;
    int vertexLine = 1;    // line of the file where each stage's code starts
    int fragmentLine = 1;
};

struct ShaderSource {
    int queue = 2000;
    std::vector<std::string> keywords;
    PropertySet defaults;                   // non-texture property defaults
    std::vector<std::string> blackTextures;  // texture defaults; others default to white
    std::string common;
    int commonLine = 1;
    std::vector<ShaderPassSource> passes;

    // Nothing, with "line N: reason" in `error`, for text that breaks the format above.
    static std::optional<ShaderSource> parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace morvane
