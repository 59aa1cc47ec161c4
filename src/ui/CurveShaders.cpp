/*
 * Holds the source of two shaders that take a curve as a uniform point array, compiles each on
 * first use and keeps it for the rest of the run. fitted() prepares the points: it thins a long
 * list to the array's capacity. The shader texts spell that capacity out as 200, so maxPoints and
 * those literals have to change together.
 */
#include "ui/CurveShaders.h"

#include "platform/canvas/UiShader.h"

#include <cassert>

namespace morvane {

namespace {

// Even-odd test against the closed outline.
constexpr const char* kFillCommon = R"(
uniform vec4 _Points[200];
uniform int _pointsCount;

bool insideOutline(vec2 p) {
    bool inside = false;
    int count = min(_pointsCount, 200);
    for (int i = 0; i < 200; ++i) {
        if (i >= count) break;
        vec2 a = _Points[i].xy;
        vec2 b = _Points[i == 0 ? count - 1 : i - 1].xy;
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}
)";

// The centre of the disc shows the height at x = 1 and the rim the height at x = 0; halfway out, d
// = 0.5 reads the height at 0.5. Where no segment spans x, the nearest segment end supplies the
// height. Outside the disc, or with no points, the output is transparent.
constexpr const char* kProfile = R"(@property _pointsCount int 0
@common
uniform vec4 _Points[200];
uniform int _pointsCount;
@pass
@vertex
VARYING vec2 v_Uv;
void main() { v_Uv = a_Uv; gl_Position = vec4(a_Position, 1.0); }
@fragment
VARYING vec2 v_Uv;

// The curve's height at x = t, linear between the samples (in any order of x).
float heightAt(float t) {
    int count = min(_pointsCount, 200);
    float best = 0.0;
    float bestGap = 1e9;
    for (int i = 0; i < 200; ++i) {
        if (i + 1 >= count) break;
        vec2 a = _Points[i].xy;
        vec2 b = _Points[i + 1].xy;
        float lo = min(a.x, b.x);
        float hi = max(a.x, b.x);
        if (t >= lo && t <= hi) {
            float k = hi > lo ? (t - a.x) / (b.x - a.x) : 0.0;
            return mix(a.y, b.y, clamp(k, 0.0, 1.0));
        }
        float gap = min(abs(t - lo), abs(t - hi));
        if (gap < bestGap) {
            bestGap = gap;
            best = abs(t - a.x) < abs(t - b.x) ? a.y : b.y;
        }
    }
    return count == 1 ? _Points[0].y : best;
}

void main() {
    float d = length(v_Uv * 2.0 - 1.0);
    if (d > 1.0 || _pointsCount == 0) {
        o_Color = vec4(0.0);
        return;
    }
    float h = clamp(heightAt(1.0 - d), 0.0, 1.0);
    o_Color = vec4(h, h, h, 1.0);
}
)";

}  // namespace

const std::shared_ptr<Shader>& CurveShaders::fill() {
    static const std::shared_ptr<Shader> shader = UiShader::compile(
        "ui curve fill", UiShader::source({.properties = "@property _pointsCount int 0\n",
                                           .common = kFillCommon,
                                           .discardWhen = "!insideOutline(gl_FragCoord.xy)",
                                           .worldPass = false}));
    return shader;
}

const std::shared_ptr<Shader>& CurveShaders::profile() {
    static const std::shared_ptr<Shader> shader = UiShader::compile("curve profile", kProfile);
    return shader;
}

// A list that already fits is returned unchanged, which also covers the empty one and keeps
// points.size() - 1 below from wrapping round.
std::vector<Vector4> CurveShaders::fitted(std::span<const Vector4> points) {
    if (points.size() <= std::size_t(maxPoints)) return {points.begin(), points.end()};
    std::vector<Vector4> out;
    out.reserve(std::size_t(maxPoints));
    // Distance in source indices between two kept points: 399 points give 398 / 199 = 2, so
    // indices 0, 2, 4 and so on to 398 are kept. Adding 0.5 before the cast rounds to the nearest
    // index.
    const double step = double(points.size() - 1) / double(maxPoints - 1);
    for (int i = 0; i < maxPoints; ++i) out.push_back(points[std::size_t(double(i) * step + 0.5)]);
    // Pins the end point whatever the floating-point rounding of the last index.
    out.back() = points.back();
    assert(out.size() == std::size_t(maxPoints));
    return out;
}

}  // namespace morvane
