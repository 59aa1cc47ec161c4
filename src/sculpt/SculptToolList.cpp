#include "sculpt/SculptToolList.h"

#include <cstdint>

namespace morvane {
namespace {

using Tool = sculptToolsSelection::tool;
using Type = sculptToolsSelection::tool_type;

// How a tool works; it sets the tool's flags before a row's own changes.
enum class Kind : std::uint8_t {
    Plain,
    // Works sample by sample along the stroke: threaded search, lazy stroke, automatic
    // smoothing, drag dot and line allowed.
    Stroked,
    // Keeps the vertices and normal of its first touch and moves them with the finger.
    Grabbing,
    // A tool with a gesture of its own, served by another component; no brush pass.
    Gesture,
    // Other components serve it; its buttons stay hidden until they exist.
    Reserved,
};

// A row's own changes to the flags its kind sets.
enum Change : unsigned {
    NoAutoSmooth = 1u << 0,
    NoDynamesh = 1u << 1,
    NonAccumulating = 1u << 2,
    NoLine = 1u << 3,
    DragScale = 1u << 4,
};

struct Row {
    int kernelRow;
    // The caption key is "tool_" and the id, after an "@", written out so every key can be found.
    const char* name;
    const char* id;
    const char* icon;
    Kind kind;
    unsigned changes = 0;
    Type type = Type::sculpter;
};

constexpr int none = SculptToolList::kNoKernel;

constexpr Row kRows[] = {
    {0, "@tool_standard", "standard", "brush", Kind::Stroked},
    {1, "@tool_clay_buildup", "clay_buildup", "texture", Kind::Stroked},
    {2, "@tool_inflate", "inflate", "bubble_chart", Kind::Stroked},
    {3, "@tool_move", "move", "open_with", Kind::Grabbing},
    {4, "@tool_pull", "pull", "north", Kind::Grabbing},
    {5, "@tool_planar", "planar", "vertical_align_bottom", Kind::Stroked, NonAccumulating},
    {6, "@tool_flatten", "flatten", "horizontal_rule", Kind::Stroked, NonAccumulating},
    {none, "@tool_smooth", "smooth", "blur_on", Kind::Stroked, NoAutoSmooth},
    {8, "@tool_crease", "crease", "show_chart", Kind::Stroked},
    {9, "@tool_twist", "twist", "rotate_right", Kind::Grabbing},
    {none, "@tool_mask", "mask", "gradient", Kind::Stroked, NoAutoSmooth | NoDynamesh},
    {11, "@tool_snake_hook", "snake_hook", "gesture", Kind::Plain, NoLine},
    {12, "@tool_nudge", "nudge", "trending_flat", Kind::Stroked},
    {13, "@tool_pinch", "pinch", "compress", Kind::Stroked},
    {14, "@tool_magnify", "magnify", "zoom_out_map", Kind::Stroked},
    {none, "@tool_paint", "paint", "palette", Kind::Stroked, NoAutoSmooth | NoDynamesh},
    {16, "@tool_clay", "clay", "landscape", Kind::Stroked},
    {17, "@tool_relax", "relax", "waves", Kind::Stroked},
    {18, "@tool_scrape", "scrape", "carpenter", Kind::Stroked},
    {19, "@tool_fill", "fill", "unfold_more", Kind::Stroked},
    {20, "@tool_vdm", "vdm", "approval", Kind::Plain, DragScale | NoLine | NoDynamesh},
    {21, "@tool_layer", "layer", "layers", Kind::Stroked, NonAccumulating},
    {22, "@tool_drag_inflate", "drag_inflate", "radio_button_checked", Kind::Plain, NoLine | DragScale},
    {none, "@tool_trim", "trim", "content_cut", Kind::Plain, NoLine | NoDynamesh},
    {none, "@tool_insert_primitive", "insert_primitive", "category", Kind::Gesture, 0, Type::insert_primitive},
    {none, "@tool_insert_mesh", "insert_mesh", "view_in_ar", Kind::Reserved, 0, Type::insert_mesh},
    {none, "@tool_tube", "tube", "timeline", Kind::Reserved, 0, Type::insert_tube},
    {27, "@tool_color_blur", "color_blur", "blur_circular", Kind::Stroked, NoAutoSmooth | NoDynamesh},
    {none, "@tool_mesh_balloon", "mesh_balloon", "bubble_chart", Kind::Reserved, 0, Type::mesh_balloon},
};

Tool make(const Row& row) {
    Tool t;
    t.name = row.name;
    t.id = row.id;
    t.sprite = row.icon;
    t.tool_type = row.type;
    switch (row.kind) {
        case Kind::Plain: break;
        case Kind::Stroked:
            t.support_threading = true;
            t.uses_lazy_stroke = true;
            t.support_auto_smooth = true;
            t.support_drag_dot = true;
            break;
        case Kind::Grabbing:
            t.firstVerts = true;
            t.firstNormal = true;
            t.support_line = false;
            t.uses_dynamesh = false;
            break;
        case Kind::Gesture: t.support_line = false; break;
        case Kind::Reserved:
            t.enabled = false;
            t.support_line = false;
            break;
    }
    if (row.changes & NoAutoSmooth) t.support_auto_smooth = false;
    if (row.changes & NoDynamesh) t.uses_dynamesh = false;
    if (row.changes & NonAccumulating) t.support_no_accumulate = true;
    if (row.changes & NoLine) t.support_line = false;
    if (row.changes & DragScale) t.support_drag_scale = true;
    return t;
}

std::vector<SculptToolList::Entry> build() {
    std::vector<SculptToolList::Entry> entries;
    for (const Row& row : kRows) entries.push_back({row.kernelRow, make(row)});
    return entries;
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
