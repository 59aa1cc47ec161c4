#pragma once
// The graphics one canvas draws, in drawing order: depth first through the tree in sibling
// order, skipping inactive nodes, disabled graphics and nested canvases that draw on their own.
// Each comes with what the nodes above it say: canvas-group alpha and ray blocking, and the
// clip rectangle of the rect masks above it (in the canvas's space).

#include "platform/base/Rect.h"

#include <vector>

namespace morvane {

class Canvas;
class Graphic;

struct CanvasEntry {
    Graphic* graphic = nullptr;
    int depth = 0;                // position in drawing order
    float alpha = 1.0f;           // product of the canvas-group alphas
    bool blocksRaycasts = true;   // no canvas group above lets rays through
    bool clipped = false;         // a rect mask is above it
    Rect clip;                    // the masks' intersection, in canvas space
};

std::vector<CanvasEntry> collectCanvasGraphics(const Canvas& canvas);

}  // namespace morvane
