/*
 * Works out a scale factor from the screen size and the reference resolution, and apply hands it
 * to the canvas on the same node, if there is one.
 */
#include "platform/canvas/CanvasScaler.h"

#include "platform/base/Mathf.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/UiScreen.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace morvane {

void CanvasScaler::setReferenceResolution(Vector2 resolution) {
    // The lower bound keeps screenScale from dividing by zero.
    referenceResolution_ = {std::max(resolution.x, 1e-5f), std::max(resolution.y, 1e-5f)};
}

void CanvasScaler::setMatchWidthOrHeight(float match) { match_ = Mathf::Clamp01(match); }

float CanvasScaler::scaleFactorFor(Vector2 screen) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScaleFactor_;
    const Vector2 s = screenScale(screen);
    // The logarithm needs positive ratios, so an empty screen gives factor 1.
    if (s.x <= 0.0f || s.y <= 0.0f) return 1.0f;
    // With ratios 2 and 1 and match 0.5, the logs 1 and 0 blend to 0.5, giving a factor of about
    // 1.41.
    const float logWeighted = Mathf::Lerp(std::log2(s.x), std::log2(s.y), match_);
    return std::exp2(logWeighted);
}

Vector2 CanvasScaler::screenScale(Vector2 screen) const { return screen / referenceResolution_; }

float CanvasScaler::screenAspect(Vector2 screen) const {
    const Vector2 s = screenScale(screen);
    return s.y / s.x * (referenceResolution_.y / referenceResolution_.x);
}

void CanvasScaler::apply() {
    if (Canvas* canvas = node().getComponent<Canvas>()) canvas->setScaleFactor(scaleFactorFor(UiScreen::size()));
}

}  // namespace morvane
