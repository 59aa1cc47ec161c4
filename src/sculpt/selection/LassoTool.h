#pragma once
// The lasso widget: a free-hand closed outline drawn with one finger (the gesture of
// SelectionWidget), shown as a closed polyline, black, or white while the brush is inverted.
// When the finger lifts an outline of more than 2 points is announced through onSelection. The
// widget is shared: the owner whose mode is active stores its event in onSelection every frame it
// shows the widget.

#include "platform/base/Event.h"
#include "sculpt/selection/Lasso_job.h"
#include "sculpt/selection/SelectionWidget.h"

#include <memory>
#include <vector>

namespace morvane {

class UILineRenderer;

class LassoTool final : public SelectionWidget {
public:
    struct point {
        Vector3 position;
    };
    using OnSelection = Event<const std::vector<point>&>;

    static inline LassoTool* instance = nullptr;
    static inline bool drawing = false;

    std::shared_ptr<OnSelection> onSelection;
    std::vector<point> points;
    std::vector<Lasso_job::Loc> poly;
    Handle<UILineRenderer> lineRenderer_line;
    /// Ends by itself: hides the outline and the widget when the finger lifts.
    bool auto_close = false;

    LassoTool();

    void clear_points();
    void draw_new_point();
    void update_texture();
    void start_drawing() override;
    void end_drawing(bool invoke) override;
    void update_container() override;

protected:
    bool& drawingFlag() override { return drawing; }
    void grow() override { draw_new_point(); }
    void awake() override;
    void start() override;
    void onDestroy() override;
};

}  // namespace morvane
