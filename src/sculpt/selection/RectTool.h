#pragma once
// The rectangle widget: an axis-aligned box, or the ellipse inscribed in it, dragged from one
// corner to the opposite one with one finger (the gesture of SelectionWidget), outlined black, or
// white while the brush is inverted. When the finger lifts corners more than 10 pixels apart are
// announced. While the widget is visible (isON) the brush and tap selection stand back.

#include "platform/base/Event.h"
#include "sculpt/selection/SelectionWidget.h"

#include <memory>

namespace morvane {

class Material;

class RectTool final : public SelectionWidget {
public:
    using OnSelection = Event<Vector3, Vector3>;

    static inline RectTool* instance = nullptr;
    static inline bool isON = false;
    static inline bool drawing = false;

    std::shared_ptr<OnSelection> onSelection;
    /// The shape's material: "_Width", "_Height" (pixels), "_Color", "_IsCircle". Made once and
    /// shown by the container; its properties change with the drag.
    std::shared_ptr<Material> mat_rect;

    /// Ellipse (true) or rectangle.
    void set_mode(bool circle);

    void end_drawing(bool invoke) override;
    void update_container() override;

protected:
    bool& drawingFlag() override { return drawing; }
    void awake() override;
    void start() override;
    void onEnable() override { isON = true; }
    void onDisable() override;
    void onDestroy() override;

private:
    void makeMaterial();
};

}  // namespace morvane
