/*
 * Assembles the text of the UI shaders from fixed pieces and an optional widget extension, and
 * compiles such text. source() joins the properties, the common code and then one or two passes
 * made by pass(), which differ only in name and depth test.
 */
#include "platform/canvas/UiShader.h"

#include "platform/base/Log.h"
#include "platform/gfx/Shader.h"

namespace morvane {

namespace {

// The default clip rectangle is so large that nothing is cut until a real one is set.
constexpr const char* kHead = R"(@queue transparent
@property _MainTex texture white
@property _ClipRect vector -1e30 -1e30 1e30 1e30
)";

// The lower edges are inside and the upper edges outside, so a fragment on the border of two
// adjoining clip rectangles belongs to just one.
constexpr const char* kCommon = R"(@common
VARYING vec4 v_Color;
VARYING vec2 v_Uv;
VARYING vec2 v_CanvasPosition;
uniform sampler2D _MainTex;
uniform vec4 _ClipRect;

bool uiClipped() {
    return v_CanvasPosition.x < _ClipRect.x || v_CanvasPosition.y < _ClipRect.y ||
           v_CanvasPosition.x >= _ClipRect.z || v_CanvasPosition.y >= _ClipRect.w;
}
)";

std::string pass(std::string_view name, std::string_view ztest, const std::string& dropped) {
    std::string text = "\n@pass ";
    text.append(name).append("\n@cull off\n@zwrite off\n@ztest ").append(ztest).append("\n@blend alpha\n");
    text += R"(@vertex
void main() {
    v_Color = a_Color;
    v_Uv = a_Uv;
    v_CanvasPosition = a_Position.xy;
    gl_Position = u_MatrixMVP * vec4(a_Position, 1.0);
}
@fragment
void main() {
    if ()";
    // The condition completes the open "if (" above, so it must be a plain GLSL expression.
    text += dropped;
    text += R"() discard;
    o_Color = texture(_MainTex, v_Uv) * v_Color;
}
)";
    return text;
}

}  // namespace

std::string UiShader::source() { return source(Extension{}); }

std::string UiShader::source(const Extension& extension) {
    std::string dropped = "uiClipped()";
    if (!extension.discardWhen.empty()) dropped.append(" || ").append(extension.discardWhen);
    std::string text = kHead;
    // The order matters: extension properties join the head's list before @common starts, and
    // extension code comes after uiClipped(), so it can call it.
    text.append(extension.properties).append(kCommon).append(extension.common);
    text += pass("Overlay", "always", dropped);
    if (extension.worldPass) text += pass("World", "lequal", dropped);
    return text;
}

std::shared_ptr<Shader> UiShader::compile(const std::string& name, std::string_view source) {
    std::string error;
    std::shared_ptr<Shader> shader = Shader::fromSource(name, source, &error);
    if (!shader) Log::error(name + ": " + error);
    return shader;
}

}  // namespace morvane
