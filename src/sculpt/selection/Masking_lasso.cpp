/*
 * Passes each finished lasso on as a mask edit: awake subscribes selected to the event, and
 * selected replaces the stored points and builds the outline, which drops z.
 */
#include "sculpt/selection/Masking_lasso.h"

namespace morvane {

void Masking_lasso::awake() {
    event_->add([this](const std::vector<LassoTool::point>& points) { selected(points); });
    if (LassoTool* lasso = LassoTool::instance) lasso->hide();
}

void Masking_lasso::selected(const std::vector<LassoTool::point>& points) {
    points_world.clear();
    std::vector<Lasso_job::Loc> outline;
    for (const LassoTool::point& p : points) {
        points_world.push_back(p.position);
        outline.push_back({double(p.position.x), double(p.position.y)});
    }
    apply(ScreenShape::lasso(std::move(outline)), ShapeEdit::Edit::mask);
}

}  // namespace morvane
