#pragma once
// Brings every canvas up to date before it is drawn or cast against: root canvases take their
// scale factor and fit the screen, rect placements follow their anchors, and rectangles that
// changed size or parent since the last update dirty their layouts, which are then rebuilt
// once. The canvas renderer calls it before drawing; calling it again in the same frame finds
// nothing to do.

namespace morvane {

class CanvasSystem {
public:
    static void update();
};

}  // namespace morvane
