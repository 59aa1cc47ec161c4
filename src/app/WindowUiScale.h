#pragma once
// The UI scale that fits the panels to the window. The panels are laid out on 720 x 1280 units
// matched to the window's height, which gives 0.625 pixels a unit in the 1280 x 800 desktop
// window. A lower window would shrink everything with it (text of 22 units is 6 pixels high in a
// window 360 pixels high), so below 800 pixels the UI scale grows just enough to keep 0.625
// pixels a unit: text stays as large as in the 1280 x 800 window, and the panels, which adapt
// through their anchors, take more of the window.

namespace morvane {

class WindowUiScale {
public:
    /// Pixels a layout unit covers at least.
    static constexpr float kMinPixelsPerUnit = 0.625f;

    /// The UI scale for a window `pixelHeight` pixels high: 1, or more for a low window.
    static float forHeight(float pixelHeight);
    /// Gives every canvas drawn this frame the reference resolution of that scale.
    static void apply(float pixelHeight);
};

}  // namespace morvane
