#pragma once
// A polyline through Points_ (canvas units) in the colour of its line graphic (the canvas
// Polyline on its node, added when missing); SetAllDirty hands the points over and redraws.

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/scene/Cloneable.h"

#include <vector>

namespace morvane {

class Polyline;

class UILineRenderer final : public Cloneable<UILineRenderer> {
public:
    std::vector<Vector2> Points_;
    float LineThickness = 2.0f;
    /// Joins the last point to the first.
    bool loop = false;

    void SetAllDirty();
    void setColor(const Color& color);
    Polyline& line();

protected:
    void awake() override { SetAllDirty(); }
};

}  // namespace morvane
