#pragma once
// Sets the scale factor of the canvas on its node. With ScaleWithScreenSize the canvas keeps a
// reference resolution: the factor blends width and height ratios in log space,
//   factor = 2 ^ lerp(log2(screen w / ref w), log2(screen h / ref h), matchWidthOrHeight),
// so match 1 scales by height alone (screen h / ref h).

#include "platform/base/Vector2.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class CanvasScaler final : public Cloneable<CanvasScaler> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    /// The factor of ConstantPixelSize.
    float constantScaleFactor() const { return constantScaleFactor_; }
    void setConstantScaleFactor(float factor) { constantScaleFactor_ = factor; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    /// Components below 1e-5 are raised to it.
    void setReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return match_; }
    /// Clamped to [0, 1]: 0 matches the width, 1 the height.
    void setMatchWidthOrHeight(float match);

    /// The scale factor for a screen of `screen` pixels.
    float scaleFactorFor(Vector2 screen) const;
    /// (screen width / reference width, screen height / reference height).
    Vector2 screenScale(Vector2 screen) const;
    /// Height over width of the screen, through the reference: the ratio of the two screen
    /// scales times the reference aspect.
    float screenAspect(Vector2 screen) const;

    /// Gives the canvas the factor for the current screen (the canvas system calls it each frame).
    void apply();

private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    float constantScaleFactor_ = 1.0f;
    Vector2 referenceResolution_{720.0f, 1280.0f};
    float match_ = 1.0f;
};

}  // namespace morvane
