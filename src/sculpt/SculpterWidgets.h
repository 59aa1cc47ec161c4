#pragma once
// How the brush engine reads its settings widgets and the palette's current tool: a widget the panel did not link reads
// as off, unselected, the fallback value or 0, so the engine runs (and is tested) with any subset.

#include "platform/base/NumberFormat.h"
#include "platform/scene/Handle.h"
#include "sculpt/sculptToolsSelection.h"
#include "ui/CheckBox.h"
#include "ui/MySlider_.h"
#include "ui/Ue_button_group.h"
#include "ui/Ue_edittext.h"
#include "ui/myToggle.h"

namespace morvane::sculpter_widgets {

inline bool isOn(const Handle<myToggle>& h) { return h && h->isOn; }
inline bool isOn(const Handle<CheckBox>& h) { return h && h->isOn; }
inline float valueOf(const Handle<MySlider_>& h, float fallback = 0.0f) { return h ? h->value : fallback; }
/// Item `item` of the group is selected.
inline bool selected(const Handle<Ue_button_group>& h, int item) {
    return h && item >= 0 && std::size_t(item) < h->items.size() && h->items[std::size_t(item)].selected;
}
/// The field's text as a number; 0 when it does not parse.
inline float parsed(const Handle<Ue_edittext>& h) {
    return h ? NumberFormat::parseFloat(h->value).value_or(0.0f) : 0.0f;
}

/// The palette's current tool, none before the first selection.
inline const sculptToolsSelection::tool* currentTool() {
    const sculptToolsSelection* palette = sculptToolsSelection::instance;
    return palette ? palette->currentTool : nullptr;
}
/// The current tool when it is a sculpt brush, or the mask or trim tool outside its shape modes;
/// none when the brush stands back for another tool.
inline const sculptToolsSelection::tool* brushTool() {
    const sculptToolsSelection::tool* T = currentTool();
    if (!T || T->tool_type != sculptToolsSelection::tool_type::sculpter) return nullptr;
    if ((T->id == "mask" || T->id == "trim") && T->current_mode != 0) return nullptr;
    return T;
}
/// The tool index the kernels switch on, and the quick tools' indices (-1 without a palette).
inline int toolIndex() {
    return sculptToolsSelection::instance ? sculptToolsSelection::instance->selectedToolIndex : -1;
}
inline int smoothIndex() {
    return sculptToolsSelection::instance ? sculptToolsSelection::instance->brushSmooth_index : -1;
}
inline int maskIndex() { return sculptToolsSelection::instance ? sculptToolsSelection::instance->brushMask_index : -1; }
inline int paintIndex() {
    return sculptToolsSelection::instance ? sculptToolsSelection::instance->brushPaint_index : -1;
}

}  // namespace morvane::sculpter_widgets
