/*
 * Builds the two shaders the selection widgets draw their feedback with. The GLSL fragments here
 * are handed to UiShader with a discard test, so each function answers which pixels to drop, not
 * which to paint. Both shaders are function-local statics, compiled on the first call and shared
 * by later callers.
 */
#include "sculpt/selection/SelectionShaders.h"

#include "platform/canvas/UiShader.h"

namespace morvane {
namespace {

constexpr const char* kShapeProperties = R"(@property _Width float 1
@property _Height float 1
@property _IsCircle int 0
@property _Color color 0 0 0 1
)";

// The size is raised to at least one pixel so the division by half_ cannot hit zero. The ellipse
// measures its border against the shorter half axis: at 200 x 100 the pixels with d from 0.94 to 1
// stay. A rectangle under 6 pixels in either direction has no interior to drop and shows filled.
constexpr const char* kShapeCommon = R"(
uniform float _Width;
uniform float _Height;
uniform int _IsCircle;

bool outsideShapeOutline(vec2 uv) {
    vec2 half_ = max(vec2(_Width, _Height), vec2(1.0)) * 0.5;
    vec2 p = (uv - 0.5) * 2.0 * half_;
    float border = 3.0;
    if (_IsCircle == 1) {
        float d = length(p / half_);
        return d > 1.0 || (1.0 - d) * min(half_.x, half_.y) > border;
    }
    return abs(p.x) < half_.x - border && abs(p.y) < half_.y - border;
}
)";

// Keeps the middle 4% of the width and, to its right, diagonal stripes 2 pixels wide every 12. The
// stripes use window pixels, so they keep their size when the strip is scaled.
constexpr const char* kStripCommon = R"(
bool outsideStrip(vec2 uv, vec2 pixel) {
    if (abs(uv.x - 0.5) < 0.02) return false;
    return uv.x < 0.5 || mod(pixel.x + pixel.y, 12.0) > 2.0;
}
)";

}  // namespace

const std::shared_ptr<Shader>& SelectionShaders::shape() {
    static const std::shared_ptr<Shader> shader = UiShader::compile(
        "ui selection shape", UiShader::source({.properties = kShapeProperties,
                                                .common = kShapeCommon,
                                                .discardWhen = "outsideShapeOutline(v_Uv)",
                                                .worldPass = false}));
    return shader;
}

const std::shared_ptr<Shader>& SelectionShaders::strip() {
    static const std::shared_ptr<Shader> shader = UiShader::compile(
        "ui selection strip", UiShader::source({.properties = "@property _IsInvert float 1\n",
                                                .common = kStripCommon,
                                                .discardWhen = "outsideStrip(v_Uv, gl_FragCoord.xy)",
                                                .worldPass = false}));
    return shader;
}

}  // namespace morvane
