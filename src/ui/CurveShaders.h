#pragma once
// The shaders of the curve widget, which receive the curve as a list of points ("_Points", one
// (x, y, 0, 0) per point, at most maxPoints, and "_pointsCount"):
//   fill     a UI shader that fills the area under the curve: a fragment is drawn when it lies
//            inside the outline, given in screen pixels (corner, curve samples, corner);
//   profile  a blit shader that paints the curve as a round brush profile: white with the
//            curve's height at 1 - (distance from the centre), the samples in normalised units.

#include "platform/base/Vector4.h"

#include <memory>
#include <span>
#include <vector>

namespace morvane {

class Shader;

struct CurveShaders {
    static constexpr int maxPoints = 200;

    static const std::shared_ptr<Shader>& fill();
    static const std::shared_ptr<Shader>& profile();

    /// `points` cut down to at most maxPoints, evenly spread, keeping the first and the last.
    static std::vector<Vector4> fitted(std::span<const Vector4> points);
};

}  // namespace morvane
