#pragma once
// A finished selection shape in screen pixels, and which screen positions it selects:
//   lasso      inside the outline by the even-odd rule (Lasso_job); no back-face test;
//   line       strictly left of the directed line from start to end, the line taken as infinite;
//   rectangle  strictly inside the box spanned by start and end;
//   ellipse    inside or on the ellipse inscribed in that box; one with a zero axis selects
//              nothing (its equation would divide by the zero height).
// The lasso's edges are sorted into vertical bands once, so a test looks only at the edges whose
// x range meets the point's band: the answer is that of the full test, at a cost that does not
// grow with the outline's length.

#include "platform/base/Vector2.h"
#include "sculpt/selection/Lasso_job.h"

#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

class ScreenShape {
public:
    enum class Kind { lasso, line, rectangle, ellipse };

    static ScreenShape lasso(std::vector<Lasso_job::Loc> outline);
    static ScreenShape line(Vector2 start, Vector2 end);
    static ScreenShape rectangle(Vector2 start, Vector2 end);
    static ScreenShape ellipse(Vector2 start, Vector2 end);

    Kind kind() const { return kind_; }
    Vector2 start() const { return start_; }
    Vector2 end() const { return end_; }
    /// Only the lasso selects vertices facing away from the camera as well.
    bool testsBackFaces() const { return kind_ != Kind::lasso; }
    bool contains(Vector2 s) const;

private:
    explicit ScreenShape(Kind kind) : kind_(kind) {}
    bool insideOutline(Vector2 s) const;

    Kind kind_;
    Vector2 start_, end_;
    std::vector<Lasso_job::Loc> outline_;
    // Bands of equal width over the outline's x extent; band b lists the edges (by the index of
    // their end corner) whose x range meets it.
    double bandLeft_ = 0.0, bandWidth_ = 1.0;
    // The outline's bounding box: points outside it are outside.
    double minX_ = 0.0, maxX_ = 0.0, minY_ = 0.0, maxY_ = 0.0;
    std::vector<std::uint32_t> bandStart_;
    std::vector<std::uint32_t> bandEdges_;
};

}  // namespace morvane
