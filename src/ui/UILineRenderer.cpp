/*
 * Copies points, thickness and the closing flag to the node's Polyline, found or added on demand
 * by line(). Edited fields have no effect until SetAllDirty; setColor goes straight through.
 */
#include "ui/UILineRenderer.h"

#include "platform/canvas/Polyline.h"
#include "platform/scene/Node.h"

namespace morvane {

Polyline& UILineRenderer::line() {
    if (auto* existing = node().getComponent<Polyline>()) return *existing;
    return node().addComponent<Polyline>();
}

void UILineRenderer::SetAllDirty() {
    Polyline& polyline = line();
    polyline.setPoints(Points_);
    polyline.setThickness(LineThickness);
    polyline.setClosed(loop);
}

void UILineRenderer::setColor(const Color& color) { line().setColor(color); }

}  // namespace morvane
