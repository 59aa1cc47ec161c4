/*
 * Builds the selection shapes and tests screen points against them. Line, rectangle and ellipse
 * store just two points and leave the arithmetic to contains. The lasso does its work at
 * construction, storing a bounding box and a band index that insideOutline reads for each point.
 */
#include "sculpt/selection/ScreenShape.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

constexpr std::size_t kMaxBands = 1024;

}  // namespace

ScreenShape ScreenShape::line(Vector2 start, Vector2 end) {
    ScreenShape s(Kind::line);
    s.start_ = start;
    s.end_ = end;
    return s;
}

ScreenShape ScreenShape::rectangle(Vector2 start, Vector2 end) {
    ScreenShape s = line(start, end);
    s.kind_ = Kind::rectangle;
    return s;
}

ScreenShape ScreenShape::ellipse(Vector2 start, Vector2 end) {
    ScreenShape s = line(start, end);
    s.kind_ = Kind::ellipse;
    return s;
}

ScreenShape ScreenShape::lasso(std::vector<Lasso_job::Loc> outline) {
    ScreenShape s(Kind::lasso);
    s.outline_ = std::move(outline);
    const std::size_t n = s.outline_.size();
    if (n == 0) return s;
    auto [lo, hi] = std::minmax_element(s.outline_.begin(), s.outline_.end(),
                                        [](const Lasso_job::Loc& a, const Lasso_job::Loc& b) { return a.lt < b.lt; });
    auto [low, high] = std::minmax_element(s.outline_.begin(), s.outline_.end(),
                                           [](const Lasso_job::Loc& a, const Lasso_job::Loc& b) { return a.lg < b.lg; });
    s.minX_ = lo->lt;
    s.maxX_ = hi->lt;
    s.minY_ = low->lg;
    s.maxY_ = high->lg;
    // One band per corner, up to the cap.
    const std::size_t bands = std::clamp<std::size_t>(n, 1, kMaxBands);
    s.bandLeft_ = lo->lt;
    // An outline with no width would otherwise make bandOf divide by zero.
    s.bandWidth_ = std::max((hi->lt - lo->lt) / double(bands), 1e-9);
    auto bandOf = [&](double x) {
        // The clamp keeps the rightmost corner in the last band: with x from 0 to 100 and 4 bands,
        // x 100 gives 4 and becomes 3.
        return std::size_t(std::clamp((x - s.bandLeft_) / s.bandWidth_, 0.0, double(bands - 1)));
    };
    // Count, then fill: every edge goes into each band its x range meets.
    std::vector<std::uint32_t> count(bands + 1, 0);
    auto forEachBand = [&](std::size_t k, auto&& fn) {
        const Lasso_job::Loc& a = s.outline_[k == 0 ? n - 1 : k - 1];
        const Lasso_job::Loc& b = s.outline_[k];
        for (std::size_t band = bandOf(std::min(a.lt, b.lt)); band <= bandOf(std::max(a.lt, b.lt)); ++band) fn(band);
    };
    // Counts are stored one place up so that the running sum yields each band's start: counts 2,
    // 1, 3 are held as 0, 2, 1, 3 and become 0, 2, 3, 6.
    for (std::size_t k = 0; k < n; ++k) forEachBand(k, [&](std::size_t band) { ++count[band + 1]; });
    for (std::size_t b = 0; b < bands; ++b) count[b + 1] += count[b];
    // The starts are copied before the fill, which advances count as its write position.
    s.bandStart_ = count;
    s.bandEdges_.resize(count.back());
    for (std::size_t k = 0; k < n; ++k)
        forEachBand(k, [&](std::size_t band) { s.bandEdges_[count[band]++] = std::uint32_t(k); });
    return s;
}

bool ScreenShape::insideOutline(Vector2 s) const {
    const std::size_t n = outline_.size();
    if (n == 0 || bandStart_.size() < 2) return false;
    const double x = s.x;
    // Written so that a point that is not a number is outside too.
    if (!(x >= minX_ && x < maxX_ && s.y >= minY_ && s.y < maxY_)) return false;
    const double band = std::floor((x - bandLeft_) / bandWidth_);
    const std::size_t bands = bandStart_.size() - 1;
    // Left or right of every band only the edge ending at the extreme corner could hold x, and
    // its range is half-open: use the nearest band, the exact test decides.
    const std::size_t b = band < 0.0 ? 0 : std::min(std::size_t(band), bands - 1);
    const Lasso_job::Loc point{x, double(s.y)};
    bool inside = false;
    for (std::uint32_t i = bandStart_[b]; i < bandStart_[b + 1]; ++i) {
        const std::uint32_t k = bandEdges_[i];
        // An edge is listed at most once per band, so it cannot toggle the flag twice.
        if (Lasso_job::crosses(point, outline_[k == 0 ? n - 1 : k - 1], outline_[k])) inside = !inside;
    }
    return inside;
}

bool ScreenShape::contains(Vector2 s) const {
    switch (kind_) {
        case Kind::lasso: return insideOutline(s);
        case Kind::line:
            // The cross product is positive on the left: for (0, 0) to (10, 0) the point (5, 3)
            // gives 30 and (5, -3) gives -30. Equal start and end give 0 everywhere and select
            // nothing.
            return (end_.x - start_.x) * (s.y - start_.y) - (end_.y - start_.y) * (s.x - start_.x) > 0.0f;
        case Kind::rectangle:
        case Kind::ellipse: {
            const float a = std::abs(start_.x - end_.x) * 0.5f;
            const float b = std::abs(start_.y - end_.y) * 0.5f;
            const Vector2 c((start_.x + end_.x) * 0.5f, (start_.y + end_.y) * 0.5f);
            if (kind_ == Kind::rectangle) return c.x - a < s.x && s.x < c.x + a && c.y - b < s.y && s.y < c.y + b;
            if (a <= 0.0f || b <= 0.0f) return false;
            const float dx = s.x - c.x;
            // Stretching y by a / b turns the ellipse into a circle of radius a. With a 20 and b
            // 10, a point 10 above the centre gets dy 20 and lies just on the edge.
            const float dy = (a / b) * (s.y - c.y);
            return dx * dx + dy * dy <= a * a;
        }
    }
    return false;
}

}  // namespace morvane
