/*
 * Tells the panel system which names stand for which sculpting components, fields and methods. One
 * function adds the component types and ties field names to members; the other adds the callbacks
 * that panels call by name. Both work largely from tables of a name and a member pointer, grouped
 * by type so that one loop serves each group. The callbacks go through static instance pointers,
 * so registering them needs no live component. The names are strings matched at run time, so
 * renaming one here means changing the panel descriptions too.
 */
#include "sculpt/SculptComponents.h"

#include "core/InstanceMethods.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiText.h"
#include "sculpt/Falloffs.h"
#include "sculpt/SculptToolMode.h"
#include "sculpt/Sculpter.h"
#include "sculpt/sculptToolsSelection.h"
#include "ui/CheckBox.h"
#include "ui/KitFields.h"
#include "ui/MySlider_.h"
#include "ui/Shape.h"
#include "ui/UILineRenderer.h"
#include "ui/Ue_bezier.h"
#include "ui/Ue_button_group.h"
#include "ui/Ue_edittext.h"
#include "ui/Ue_toggle.h"
#include "ui/myToggle.h"

#include <optional>
#include <string>

namespace morvane {
namespace {

// Binds the field names of Sculpter on the builder it is given. Handles go through ref() and plain
// values through value(). A row put in a table of the wrong type does not compile, because its
// member pointer has to match the table's.
void registerSculpterFields(KitFields<Sculpter> f) {
    using S = Sculpter;
    // All rows share one member type, so a further switch takes one more row here. The key is the
    // text a panel writes; the compiler does not check it against the member's name.
    const std::pair<const char*, Handle<myToggle> S::*> toggles[] = {
        {"toggle_lazy_stroke", &S::toggle_lazy_stroke},
        {"toggle_accumulate", &S::toggle_accumulate},
        {"toggle_use_symmetry", &S::toggle_use_symmetry},
        {"toggle_use_radial", &S::toggle_use_radial},
        {"toggle_use_stylus_pressure_with_size", &S::toggle_use_stylus_pressure_with_size},
        {"toggle_use_stylus_pressure_with_strength", &S::toggle_use_stylus_pressure_with_strength},
        {"sculpt_with_stylus_only", &S::sculpt_with_stylus_only},
        {"toggle_use_multithreaded", &S::toggle_use_multithreaded},
        {"toggle_adjustStrength", &S::toggle_adjustStrength},
        {"toggle_backface_masking", &S::toggle_backface_masking},
        {"toggle_sculpt_paint", &S::toggle_sculpt_paint},
        {"toggle_finger_smooths", &S::toggle_finger_smooths},
        {"toggle_blend_colors", &S::toggle_blend_colors},
        {"toggle_subdivision_smooth", &S::toggle_subdivision_smooth},
        {"toggle_subdivision_smooth_vdm", &S::toggle_subdivision_smooth_vdm},
    };
    for (const auto& [name, member] : toggles) f.ref(name, member);
    const std::pair<const char*, Handle<MySlider_> S::*> sliders[] = {
        {"slider_roll", &S::slider_roll},
        {"slider_spacing", &S::slider_spacing},
        {"slider_lazy_stroke_value", &S::slider_lazy_stroke_value},
        {"slider_radial_count", &S::slider_radial_count},
        {"slider_strength_multiplier", &S::slider_strength_multiplier},
        {"slider_glossiness", &S::slider_glossiness},
        {"slider_metalness", &S::slider_metalness},
        {"rad2", &S::rad2},
        {"stg2", &S::stg2},
        {"rad", &S::rad},
        {"stg", &S::stg},
    };
    for (const auto& [name, member] : sliders) f.ref(name, member);
    const std::pair<const char*, Handle<Ue_button_group> S::*> groups[] = {
        {"groupe_brush_type", &S::groupe_brush_type},
        {"groupe_brush_size", &S::groupe_brush_size},
        {"groupe_brush_rotation", &S::groupe_brush_rotation},
        {"groupe_symmetry_axis", &S::groupe_symmetry_axis},
        {"groupe_symmetry_axis_radial", &S::groupe_symmetry_axis_radial},
        {"groupe_symmetry_axis_local_world", &S::groupe_symmetry_axis_local_world},
        {"groupe_brush_surface", &S::groupe_brush_surface},
        {"button_Group_vdmApplyData", &S::button_Group_vdmApplyData},
    };
    for (const auto& [name, member] : groups) f.ref(name, member);
    const std::pair<const char*, Handle<CheckBox> S::*> boxes[] = {
        {"checkBox_glossiness", &S::checkBox_glossiness},
        {"checkBox_metalness", &S::checkBox_metalness},
        {"checkBox_color", &S::checkBox_color},
    };
    for (const auto& [name, member] : boxes) f.ref(name, member);
    const std::pair<const char*, NodeHandle S::*> nodes[] = {
        {"smoothingBtn", &S::smoothingBtn}, {"maskingBtn", &S::maskingBtn}, {"paintBtn", &S::paintBtn},
        {"symmetryBtn", &S::symmetryBtn},   {"maskOpsPanel", &S::maskOpsPanel}, {"menu_vdm", &S::menu_vdm},     {"axis", &S::axis},
    };
    for (const auto& [name, member] : nodes) f.ref(name, member);
    // The remaining fields vary too much in type for a table, so the calls are chained. The
    // strength and brushRadius set here are the values that Sculpter::start() puts on its stg2 and
    // rad2 sliders.
    f.ref("toggle_lazy_stroke_smooth", &S::toggle_lazy_stroke_smooth)
        .ref("edittext_auto_smooth", &S::edittext_auto_smooth)
        .ref("bezier_falloff", &S::bezier_falloff)
        .ref("previewBrushTrack", &S::previewBrushTrack)
        .ref("text_invert", &S::text_invert)
        .ref("image_icon_sym", &S::image_icon_sym)
        .value("texture_sym_axis", &S::texture_sym_axis)
        .value("texture_sym_radial", &S::texture_sym_radial)
        .ref("quickToolDisplay", &S::quickToolDisplay)
        .ref("lazy_line", &S::lazy_line)
        .ref("lazy_touch_line", &S::lazy_touch_line)
        .value("strength", &S::strength)
        .value("brushRadius", &S::brushRadius)
        .value("fullSliders", &S::fullSliders);
}

}  // namespace

// Adds the component types. What registry.add() returns is wrapped in KitFields at once, so a type
// and its fields are registered in one expression.
void registerSculptComponents(ComponentRegistry& registry) {
    registerSculpterFields(KitFields<Sculpter>(registry.add<Sculpter>("Sculpter")));
    using P = sculptToolsSelection;
    KitFields<P>(registry.add<P>("sculptToolsSelection"))
        .ref("sculptToolsListobj", &P::sculptToolsListobj)
        .ref("container", &P::container)
        .ref("container_always", &P::container_always)
        .ref("sculptToolDisplay", &P::sculptToolDisplay)
        .ref("text_brush_name", &P::text_brush_name)
        .ref("useSizeStrength", &P::useSizeStrength)
        .ref("useAlpha", &P::useAlpha)
        .ref("extra_settings_menu", &P::extra_settings_menu)
        .ref("modes_panels", &P::modes_panels)
        .ref("extra_settings_panels", &P::extra_settings_panels)
        .ref("side_panel_tools", &P::side_panel_tools)
        .ref("maskTools", &P::maskTools)
        .ref("paintTools", &P::paintTools)
        .ref("vdmTools", &P::vdmTools)
        .value("mat_active", &P::mat_active)
        .value("mat_unactive", &P::mat_unactive);
    // Has no fields to bind: its presence on a child is all it has to say.
    registry.add<SculptToolMode>("SculptToolMode");
    // The keys follow the members' spelling, "thikness" included, and a panel has to write them
    // the same way.
    KitFields<Falloffs>(registry.add<Falloffs>("Falloffs"))
        .value("texSize", &Falloffs::texSize)
        .value("offset", &Falloffs::offset)
        .value("thikness", &Falloffs::thikness)
        .value("points", &Falloffs::points);
}

// Method names have the form "Class.method". The tables hold the methods without arguments; those
// that take a value, or need a fixed argument, are added one by one.
void registerSculptMethods(MethodRegistry& methods) {
    // A reference to the static pointer itself. A plain copy would keep the value it has at
    // registration, which may be null or an instance that is later replaced.
    Sculpter*& engine = Sculpter::dis;
    const std::pair<const char*, void (Sculpter::*)()> engineCommands[] = {
        {"setStrength", &Sculpter::setStrength},
        {"showSize", &Sculpter::showSize},
        {"showStrength", &Sculpter::showStrength},
        {"PreviewBrushTrack", &Sculpter::PreviewBrushTrack},
        {"endInput", &Sculpter::endInput},
        {"smoothingClick", &Sculpter::smoothingClick},
        {"maskingClick", &Sculpter::maskingClick},
        {"paintingClick", &Sculpter::paintingClick},
        {"symmetryClick", &Sculpter::symmetryClick},
        {"update_ui", &Sculpter::update_ui},
        {"showMaskOps", &Sculpter::showMaskOps},
        {"Subdevide", &Sculpter::Subdevide},
        {"repeatLastStroke", &Sculpter::repeatLastStroke},
        {"initialize_arrays", &Sculpter::initialize_arrays},
    };
    // The row "endInput" becomes "Sculpter.endInput". The prefix is made a std::string because two
    // C strings cannot be joined with +.
    for (const auto& [name, method] : engineCommands)
        addInstanceMethod(methods, std::string("Sculpter.") + name, engine, method);
    // The sliders' and the invert button's own values are not used.
    methods.add("Sculpter.setRadius", [] {
        // The method needs an argument, so a lambda supplies false, as start() does. The pointer
        // is read at each call, and a call with no Sculpter alive does nothing.
        if (Sculpter::dis) Sculpter::dis->setRadius(false);
    });
    methods.add("Sculpter.QuickInvert", [] {
        if (Sculpter::dis) Sculpter::dis->QuickInvert(false);
    });
    // The paint colour swatches give their colour as "#RRGGBB".
    methods.add<std::string>("Sculpter.setPaintColor", [](const std::string& hex) {
        if (!Sculpter::dis) return;
        // Text that gives no colour yields an empty optional, and the paint colour stays as it
        // was.
        if (const std::optional<Color> color = Color::FromHex(hex)) Sculpter::dis->paintColor = *color;
    });
    addInstanceMethod(methods, "Sculpter.toggled_radial", engine, &Sculpter::toggled_radial);
    addInstanceMethod(methods, "Sculpter.setLazyTouch", engine, &Sculpter::setLazyTouch);

    // Again a reference to the static pointer, this time the palette's, for the same reason as
    // engine above.
    sculptToolsSelection*& palette = sculptToolsSelection::instance;
    const std::pair<const char*, void (sculptToolsSelection::*)()> paletteCommands[] = {
        {"showHide", &sculptToolsSelection::showHide},
        {"activateSmoothBrush", &sculptToolsSelection::activateSmoothBrush},
        {"activateMaskBrush", &sculptToolsSelection::activateMaskBrush},
        {"activatePaintBrush", &sculptToolsSelection::activatePaintBrush},
    };
    for (const auto& [name, method] : paletteCommands)
        addInstanceMethod(methods, std::string("sculptToolsSelection.") + name, palette, method);
    // Takes the tool's index from the caller, so its signature does not fit the table above.
    addInstanceMethod(methods, "sculptToolsSelection.selectTool", palette, &sculptToolsSelection::selectTool);
    addInstanceMethod(methods, "Falloffs.select", Falloffs::dis, &Falloffs::select);
}

}  // namespace morvane
