/*
 * Registers the selection components under their names, binds their named fields to members, and
 * connects the widgets' state to SculptingServices. The three widgets share one helper for the
 * fields they inherit. The services read static flags at the time of the call, so they need no
 * widget instance.
 */
#include "sculpt/selection/SelectionComponents.h"

#include "core/SculptingServices.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/UiText.h"
#include "sculpt/selection/LassoTool.h"
#include "sculpt/selection/Line_tool.h"
#include "sculpt/selection/Masking_lasso.h"
#include "sculpt/selection/Masking_line.h"
#include "sculpt/selection/MaskSelector.h"
#include "sculpt/selection/Masking_rect.h"
#include "sculpt/selection/RectTool.h"
#include "sculpt/selection/Trim_line.h"
#include "ui/KitFields.h"
#include "ui/UILineRenderer.h"
#include "ui/Ue_edittext.h"

namespace morvane {
namespace {

// Binds the members declared in SelectionWidget and returns the fields object, so a widget can
// chain its own fields behind them. The names are plain strings: renaming a member does not change
// the name it is bound under.
template <class W>
KitFields<W>& widgetFields(KitFields<W>& f) {
    return f.ref("container_image", &SelectionWidget::container_image)
        .ref("text_title", &SelectionWidget::text_title)
        .ref("ui", &SelectionWidget::ui)
        .value("spacing", &SelectionWidget::spacing)
        .value("smooth_drawing_value", &SelectionWidget::smooth_drawing_value)
        .value("hide_on_end", &SelectionWidget::hide_on_end);
}

}  // namespace

void registerSelectionComponents(ComponentRegistry& registry) {
    KitFields<LassoTool> lasso(registry.add<LassoTool>("LassoTool"));
    widgetFields(lasso).ref("lineRenderer_line", &LassoTool::lineRenderer_line).value("auto_close", &LassoTool::auto_close);
    KitFields<Line_tool> line(registry.add<Line_tool>("Line_tool"));
    widgetFields(line).ref("edittext_angle", &Line_tool::edittext_angle);
    KitFields<RectTool> rect(registry.add<RectTool>("RectTool"));
    widgetFields(rect);
    // The mask listeners bind no fields here.
    registry.add<Masking_lasso>("Masking_lasso");
    registry.add<Masking_rect>("Masking_rect");
    registry.add<Masking_line>("Masking_line");
    KitFields<Trim_line>(registry.add<Trim_line>("Trim_line")).ref("warning_text_ortho", &Trim_line::warning_text_ortho);
    KitFields<MaskSelector>(registry.add<MaskSelector>("MaskSelector")).ref("maskImage", &MaskSelector::maskImage);
    registerSelectionServices();
}

void registerSelectionServices() {
    // The functions are stored in the shared instance, and calling this again merely replaces them
    // with equal ones. Until a widget sets its flag the answer is the initial false.
    SculptingServices& s = SculptingServices::instance();
    s.maskSelectorIsSelecting = [] { return MaskSelector::isSelecting; };
    s.rectToolIsOn = [] { return RectTool::isON; };
    s.rectToolDrawing = [] { return RectTool::drawing; };
    s.lineToolDrawing = [] { return Line_tool::drawing; };
    s.lassoToolDrawing = [] { return LassoTool::drawing; };
}

}  // namespace morvane
