#pragma once
// Dims an image to show whether its control can act: white at alpha 1 when on, 0.4 when off and
// 0.2 when off and fully disabled (the undo and redo buttons).

namespace morvane {

class Graphic;

struct SetImage {
    /// The alpha for the three looks.
    static float alphaFor(bool on, bool totaly) { return on ? 1.0f : (totaly ? 0.2f : 0.4f); }
    static void State(Graphic& image, bool on, bool totaly);
};

}  // namespace morvane
