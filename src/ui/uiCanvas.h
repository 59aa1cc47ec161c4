#pragma once
// Handles of the main UI canvas and the helpers that turn layout units into pixels. Put it on
// the main canvas's node; it registers that canvas and its scaler at its first frame.

#include "platform/base/Vector2.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class Canvas;
class CanvasScaler;

class uiCanvas final : public Cloneable<uiCanvas> {
public:
    /// Width of the reference resolution of every canvas scaler.
    static constexpr float referenceWidth = 720.0f;
    static constexpr float referenceHeight = 1280.0f;

    /// The main canvas and its scaler, or nullptr before the first frame.
    static Canvas* dis();
    static CanvasScaler* cs();

    /// (screen width / reference width, screen height / reference height) of the main scaler;
    /// the reference of UI scale 1 without one.
    static Vector2 getScale();
    /// Screen height / screen width.
    static float getScaleBrush();
    /// Screen width and height in pixels.
    static Vector2 GetMainGameViewSize();
    /// `v` in canvas units (divided by the main canvas's scale factor).
    static Vector2 scaleV2(Vector2 v);

    /// The reference resolution of UI scale `s`: 720 x (2 - s) x 1280.
    static Vector2 referenceForUiScale(float s);
    /// Gives every canvas scaler of the scene the reference resolution of UI scale `s`.
    static void applyUiScale(float s);

    /// Forgets the registered canvas (tests).
    static void reset();

protected:
    void start() override;
};

}  // namespace morvane
