#include "sculpt/SculptToolList.h"

#include <string>

namespace morvane {
namespace {

using Tool = sculptToolsSelection::tool;
using Type = sculptToolsSelection::tool_type;

// The caption key is "tool_" and the id, after an "@", written out so every key can be found.
Tool named(std::string name, std::string id, std::string icon) {
    Tool t;
    t.name = std::move(name);
    t.id = std::move(id);
    t.sprite = std::move(icon);
    return t;
}

// A brush that works sample by sample along the stroke: threaded search, lazy stroke,
// automatic smoothing, drag dot and line allowed.
Tool stroked(std::string name, std::string id, std::string icon) {
    Tool t = named(std::move(name), std::move(id), std::move(icon));
    t.support_threading = true;
    t.uses_lazy_stroke = true;
    t.support_auto_smooth = true;
    t.support_drag_dot = true;
    return t;
}

// A brush that keeps the vertices and normal of its first touch and moves them with the finger.
Tool grabbing(std::string name, std::string id, std::string icon) {
    Tool t = named(std::move(name), std::move(id), std::move(icon));
    t.firstVerts = true;
    t.firstNormal = true;
    t.support_line = false;
    t.uses_dynamesh = false;
    return t;
}

// A tool that other components serve; its buttons stay hidden until they exist.
Tool reserved(std::string name, std::string id, std::string icon, Type type) {
    Tool t = named(std::move(name), std::move(id), std::move(icon));
    t.tool_type = type;
    t.enabled = false;
    t.support_line = false;
    return t;
}

std::vector<SculptToolList::Entry> build() {
    constexpr int none = SculptToolList::kNoKernel;
    Tool smooth = stroked("@tool_smooth", "smooth", "blur_on");
    smooth.support_auto_smooth = false;
    Tool mask = stroked("@tool_mask", "mask", "gradient");
    mask.support_auto_smooth = false;
    mask.uses_dynamesh = false;
    Tool paint = stroked("@tool_paint", "paint", "palette");
    paint.support_auto_smooth = false;
    paint.uses_dynamesh = false;
    Tool flatten = stroked("@tool_flatten", "flatten", "horizontal_rule");
    flatten.support_no_accumulate = true;
    Tool planar = stroked("@tool_planar", "planar", "vertical_align_bottom");
    planar.support_no_accumulate = true;
    Tool snake = named("@tool_snake_hook", "snake_hook", "gesture");
    snake.support_line = false;
    Tool vdm = named("@tool_vdm", "vdm", "approval");
    vdm.support_drag_scale = true;
    vdm.support_line = false;
    vdm.uses_dynamesh = false;
    Tool layer = stroked("@tool_layer", "layer", "layers");
    layer.support_no_accumulate = true;
    Tool dragInflate = named("@tool_drag_inflate", "drag_inflate", "radio_button_checked");
    dragInflate.support_line = false;
    dragInflate.support_drag_scale = true;
    Tool blur = stroked("@tool_color_blur", "color_blur", "blur_circular");
    blur.support_auto_smooth = false;
    blur.uses_dynamesh = false;
    Tool trim = reserved("@tool_trim", "trim", "content_cut", Type::sculpter);
    return {
        {0, stroked("@tool_standard", "standard", "brush")},
        {1, stroked("@tool_clay_buildup", "clay_buildup", "texture")},
        {2, stroked("@tool_inflate", "inflate", "bubble_chart")},
        {3, grabbing("@tool_move", "move", "open_with")},
        {4, grabbing("@tool_pull", "pull", "north")},
        {5, planar},
        {6, flatten},
        {none, smooth},
        {8, stroked("@tool_crease", "crease", "show_chart")},
        {9, grabbing("@tool_twist", "twist", "rotate_right")},
        {none, mask},
        {11, snake},
        {12, stroked("@tool_nudge", "nudge", "trending_flat")},
        {13, stroked("@tool_pinch", "pinch", "compress")},
        {14, stroked("@tool_magnify", "magnify", "zoom_out_map")},
        {none, paint},
        {16, stroked("@tool_clay", "clay", "landscape")},
        {17, stroked("@tool_relax", "relax", "waves")},
        {18, stroked("@tool_scrape", "scrape", "carpenter")},
        {19, stroked("@tool_fill", "fill", "unfold_more")},
        {20, vdm},
        {21, layer},
        {22, dragInflate},
        {none, trim},
        {none, reserved("@tool_insert_primitive", "insert_primitive", "category", Type::insert_primitive)},
        {none, reserved("@tool_insert_mesh", "insert_mesh", "view_in_ar", Type::insert_mesh)},
        {none, reserved("@tool_tube", "tube", "timeline", Type::insert_tube)},
        {27, blur},
        {none, reserved("@tool_mesh_balloon", "mesh_balloon", "bubble_chart", Type::mesh_balloon)},
    };
}

}  // namespace

const std::vector<SculptToolList::Entry>& SculptToolList::entries() {
    static const std::vector<Entry> list = build();
    return list;
}

std::vector<sculptToolsSelection::tool> SculptToolList::defaultTools() {
    std::vector<sculptToolsSelection::tool> tools;
    for (const Entry& e : entries()) tools.push_back(e.tool);
    return tools;
}

}  // namespace morvane
