/*
 * Ties the second half of the kit's widget classes to their panel names and keys.
 * registerKitIIComponents() hands one registry to a row of grouping functions, and each of these
 * adds its types and chains keys onto the builder that add() returns. Helpers from kitfields
 * supply readers for what the plain builder calls do not cover: enums by name, vectors, and arrays
 * or lists of references. Nothing here creates a widget; the functions record how a description's
 * keys reach the members.
 */
#include "ui/KitComponents.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UiText.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectTransform.h"
#include "ui/ColorSwatchLink.h"
#include "ui/DragEventSource.h"
#include "ui/Input1.h"
#include "ui/Input3.h"
#include "ui/InputDialogView.h"
#include "ui/KitFields.h"
#include "ui/KitFieldsII.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/RawImage.h"
#include "ui/DisableFor.h"
#include "ui/DragHeader.h"
#include "ui/ImageViewer.h"
#include "ui/KeepOnScreen.h"
#include "ui/ViewThis.h"
#include "ui/EndMenus.h"
#include "ui/HideUI.h"
#include "ui/OutEvent.h"
#include "ui/events.h"
#include "ui/onDisable.h"
#include "ui/HideSideMenu.h"
#include "ui/MenuAnimate.h"
#include "ui/MenuFade.h"
#include "ui/RenderEditing.h"
#include "ui/ScrollSave.h"
#include "ui/Shape.h"
#include "ui/ShowMenu.h"
#include "ui/StayOnScreen.h"
#include "ui/UILineRenderer.h"
#include "ui/UIline.h"
#include "ui/TabsSync.h"
#include "platform/canvas/Polyline.h"
#include "ui/MySlider_.h"
#include "ui/Ue_bezier.h"
#include "ui/Ue_bezier_container.h"
#include "ui/Ue_bezier_point.h"
#include "ui/Ue_bezier_preview_curve.h"
#include "ui/Ue_bezier_preview_texture.h"
#include "ui/Ue_bezier_saveload.h"
#include "ui/Ue_center_dot.h"
#include "ui/Ue_new_highlight.h"
#include "ui/Ue_object_selection.h"
#include "ui/Ue_menu_animation.h"
#include "ui/Ue_menu_container.h"
#include "ui/Ue_menu_controller.h"
#include "ui/Ue_menu_tabs.h"
#include "ui/Ue_menu_tabs_buttonProperties.h"
#include "ui/resetScroll.h"
#include "ui/Ue_colorButton.h"
#include "ui/Ue_container_collapsable.h"
#include "ui/Ue_edittext.h"

namespace morvane {

namespace {

using namespace kitfields;

// The fields every graphic of the canvas layer has.
template <class T>
ComponentTypeBuilder<T> graphic(ComponentTypeBuilder<T> b) {
    // Both keys are bound to setters instead of members, so a value from a panel goes through the
    // same code as a call from C++. The builder comes and goes by value, which lets a call wrap
    // r.add() directly inside the KitFields constructor. T has to derive from Graphic.
    b.field("color", &Graphic::setColor).field("raycastTarget", &Graphic::setRaycastTarget);
    return b;
}

void valueFields(ComponentRegistry& r) {
    {
        KitFields<DragEventSource>(r.add<DragEventSource>("DragEventSource"))
            .event("beginDrag", &DragEventSource::beginDrag)
            .event("drag", &DragEventSource::drag)
            .event("endDrag", &DragEventSource::endDrag);
    }
    {
        using T = Ue_edittext;
        using I = T::InputType;
        // inputType is written as one of the names in the table, trailing underscore included:
        // "float_" selects I::float_, and "float" matches no row. Sign and whole number are part
        // of this one enum, where Input1 has separate switches for them.
        KitFields<T> f(r.add<T>("Ue_edittext"));
        // Id is a member of the base UIComponent and is bound through it. The other keys that
        // persisted() adds in the first half, which are save_value, type_ and typeValue, are not
        // bound for this widget here.
        f.value("Id", &UIComponent::Id)
            .value("title", &T::title)
            .value("value", &T::value)
            .value("hint", &T::hint)
            .custom("inputType", enumByName(&T::inputType, {{"text_", I::text_},
                                                             {"integer_", I::integer_},
                                                             {"signed_integer_", I::signed_integer_},
                                                             {"float_", I::float_},
                                                             {"signed_float_", I::signed_float_}}))
            .value("isNumberRange", &T::isNumberRange)
            .value("rangeMin", &T::rangeMin)
            .value("rangeMax", &T::rangeMax)
            .value("number_format", &T::number_format)
            .ref("text_title", &T::text_title)
            .ref("text_hint", &T::text_hint)
            .ref("text_value", &T::text_value)
            .ref("button", &T::button)
            .value("value_display_prefix", &T::value_display_prefix)
            .value("value_display_sufix", &T::value_display_sufix)
            .value("hint_display_prefix", &T::hint_display_prefix)
            .value("hint_display_sufix", &T::hint_display_sufix)
            .value("is_disabled", &T::is_disabled)
            .ref("arrow_1", &T::arrow_1)
            .ref("arrow_2", &T::arrow_2)
            .value("dragable_value_change", &T::dragable_value_change)
            .value("drag_offset_by_value", &T::drag_offset_by_value)
            .ref("eventTrigger", &T::eventTrigger)
            .value("execute_at_start", &T::execute_at_start)
            .value("check_valid_file_name", &T::check_valid_file_name)
            .value("check_floating_point", &T::check_floating_point)
            .event("onChange", &T::onChange)
            .event("onChangeWithValueString", &T::onChangeWithValueString)
            .event("onDrag", &T::onDrag)
            .event("onDragWithValue", &T::onDragWithValue)
            .event("onDragEnd", &T::onDragEnd)
            .event("onDragEndWithValue", &T::onDragEndWithValue);
    }
    {
        using T = Input1;
        // Number, sign and integer are three separate keys, and the range has its own switches
        // beside the two limits. Each key sets its own member and none implies another, so a limit
        // given without its switch leaves the switch at its default.
        KitFields<T>(r.add<T>("Input1"))
            .value("title", &T::title)
            .value("hint", &T::hint)
            .value("value", &T::value)
            .value("isNumber", &T::isNumber)
            .value("isSigned", &T::isSigned)
            .value("isInteger", &T::isInteger)
            .ref("titleText", &T::titleText)
            .ref("valueText", &T::valueText)
            .ref("inputBox", &T::inputBox)
            .value("hasRange", &T::hasRange)
            .value("hasMaxRange", &T::hasMaxRange)
            .value("hasMinRange", &T::hasMinRange)
            .value("minRange", &T::minRange)
            .value("maxRange", &T::maxRange)
            .event("Onchange", &T::Onchange)
            .event("OnchangeNumber", &T::OnchangeNumber);
    }
    {
        using T = Input3;
        // The values are three separate keys, while the boxes and their texts are arrays of
        // references and therefore need refArray.
        KitFields<T>(r.add<T>("Input3"))
            .value("title", &T::title)
            .value("value1", &T::value1)
            .value("value2", &T::value2)
            .value("value3", &T::value3)
            .ref("titleText", &T::titleText)
            .custom("boxes", refArray(&T::boxes))
            .custom("valueText", refArray(&T::valueText))
            .value("hasRange", &T::hasRange)
            .value("hasMaxRange", &T::hasMaxRange)
            .value("hasMinRange", &T::hasMinRange)
            .value("minRange", &T::minRange)
            .value("maxRange", &T::maxRange)
            .event("Onchange", &T::Onchange);
    }
    {
        using T = InputDialogView;
        // InputDialogView::configure() uses rows[i] and fields[i] as a pair, so the two lists in
        // the panel have to be in the same order, with no more than the three entries the arrays
        // hold. The title's text, the field values and the callbacks have no keys, since
        // configure() supplies them; closedFrame is shared by all entries and has none either.
        KitFields<T>(r.add<T>("InputDialogView"))
            .ref("titleText", &T::titleText)
            .custom("rows", refArray(&T::rows))
            .custom("fields", refArray(&T::fields))
            .ref("okButton", &T::okButton)
            .ref("cancelButton", &T::cancelButton);
    }
}

void swatchesAndSections(ComponentRegistry& r) {
    {
        using T = Ue_colorButton;
        KitFields<T>(r.add<T>("Ue_colorButton"))
            .value("Id", &UIComponent::Id)
            .value("title", &T::title)
            .ref("text_title", &T::text_title)
            .value("defaultColor", &T::defaultColor)
            .custom("GetColorPicker",
                    [](T& t, const Json& j, PanelContext& ctx) {
                        // The panel names a node, and the picker is the component on it that
                        // implements ColorSwatchLink. The first template argument is the owner and
                        // the second is what the path resolves to, so the inner function receives
                        // the node's handle and searches there. Without a link it reports the
                        // node's name and leaves GetColorPicker as it was. ctx is held by
                        // reference and must live until the inner function has run.
                        deferRef<T, Node>(t, j, ctx, [&ctx](T& owner, NodeHandle n) {
                            auto* link = n->getComponent<ColorSwatchLink>();
                            if (!link) return ctx.error("node '" + n->name() + "' has no colour swatch link");
                            // The field is a Handle<Component>, so the link found by its interface
                            // is cast across to its component side.
                            owner.GetColorPicker = Handle<Component>(dynamic_cast<Component*>(link));
                        });
                    })
            .ref("button_image", &T::button_image)
            .value("dont_invoke_at_start", &T::dont_invoke_at_start)
            .event("Onchange", &T::Onchange);
    }
    KitFields<Ue_center_dot>(r.add<Ue_center_dot>("Ue_center_dot"))
        .ref("image_target", &Ue_center_dot::image_target)
        .ref("image_this", &Ue_center_dot::image_this);
    {
        using T = Ue_container_collapsable;
        KitFields<T>(r.add<T>("Ue_container_collapsable"))
            .value("Id", &UIComponent::Id)
            .value("title", &T::title)
            .ref("text_title", &T::text_title)
            .ref("content", &T::content)
            .ref("image_icon", &T::image_icon)
            .value("collapse_on_expand_neighbors", &T::collapse_on_expand_neighbors)
            .value("start_collapsed", &T::start_collapsed)
            .ref("button", &T::button);
    }
}

// Types are added one by one with no lookup between them, so an entry can be moved without
// touching the others.
void menusAndTabs(ComponentRegistry& r) {
    KitFields<Ue_menu_controller>(r.add<Ue_menu_controller>("Ue_menu_controller"))
        .value("has_header", &Ue_menu_controller::has_header)
        .ref("header", &Ue_menu_controller::header);
    KitFields<Ue_menu_container>(r.add<Ue_menu_container>("Ue_menu_container"))
        .value("start_visible", &Ue_menu_container::start_visible)
        .ref("menu", &Ue_menu_container::menu);
    KitFields<Ue_menu_animation>(r.add<Ue_menu_animation>("Ue_menu_animation"))
        .value("animation_speed", &Ue_menu_animation::animation_speed)
        .custom("start_scale", vector3(&Ue_menu_animation::start_scale));
    KitFields<ShowMenu>(r.add<ShowMenu>("ShowMenu"))
        .ref("toShow", &ShowMenu::toShow)
        .value("tabIndex", &ShowMenu::tabIndex)
        .ref("btn", &ShowMenu::btn);
    // Both members hold several references, so refList makes their readers where ref would read a
    // single one.
    KitFields<EndMenus>(r.add<EndMenus>("EndMenus"))
        .custom("menus", refList(&EndMenus::menus))
        .custom("tabbed_menus_tab", refList(&EndMenus::tabbed_menus_tab));
    {
        using T = Ue_menu_tabs;
        KitFields<T>(r.add<T>("Ue_menu_tabs"))
            .value("default_tab", &T::default_tab)
            .ref("tab_buttons_container", &T::tab_buttons_container)
            .ref("tabs_container", &T::tabs_container)
            .value("has_bottom", &T::has_bottom)
            .value("has_top", &T::has_top)
            .ref("container_bottom", &T::container_bottom)
            .ref("container_top", &T::container_top)
            .ref("scrollView", &T::scrollView)
            .value("disable_scroll", &T::disable_scroll)
            .value("hide_disables_tabs_buttons", &T::hide_disables_tabs_buttons);
    }
    {
        using T = Ue_menu_tabs_buttonProperties;
        // has_top and has_bottom here belong to the button properties and are stored apart from
        // the keys of the same names on Ue_menu_tabs; setting one does not set the other.
        KitFields<T>(r.add<T>("Ue_menu_tabs_buttonProperties"))
            .value("title", &T::title)
            .value("icon", &T::icon)
            .value("icon_glyph", &T::icon_glyph)
            .value("has_top", &T::has_top)
            .value("has_bottom", &T::has_bottom)
            .value("disabled", &T::disabled);
    }
    KitFields<MenuAnimate>(r.add<MenuAnimate>("MenuAnimate")).ref("rt", &MenuAnimate::rt);
    // MenuFade, like HideSideMenu below, takes no keys but has to be added all the same for a
    // panel to name it.
    r.add<MenuFade>("MenuFade");
    KitFields<RenderEditing>(r.add<RenderEditing>("RenderEditing"))
        .ref("contentHolder", &RenderEditing::contentHolder)
        .value("subFoldedSize", &RenderEditing::subFoldedSize)
        .custom("iconFliped", vector3(&RenderEditing::iconFliped));
    r.add<HideSideMenu>("HideSideMenu");
    KitFields<TabsSync>(r.add<TabsSync>("TabsSync")).ref("TabFill", &TabsSync::TabFill);
    KitFields<ScrollSave>(r.add<ScrollSave>("ScrollSave"))
        .ref("main_container", &ScrollSave::main_container)
        .ref("scrollView", &ScrollSave::scrollView);
    KitFields<resetScroll>(r.add<resetScroll>("resetScroll")).ref("rect", &resetScroll::rect);
}

void popups(ComponentRegistry& r) {
    {
        using T = events;
        // containerRect takes one reference and containerRects a list; they are two members, and
        // filling one leaves the other as it was. The type's name is the lower-case class name
        // events, and Onchange is the one key here that takes event bindings.
        KitFields<T>(r.add<T>("events"))
            .value("hideOnBackspace", &T::hideOnBackspace)
            .ref("ifThisIsDisabled", &T::ifThisIsDisabled)
            .value("hideOnClickOutside", &T::hideOnClickOutside)
            .ref("containerRect", &T::containerRect)
            .custom("containerRects", refList(&T::containerRects))
            .ref("disableIfEnabled", &T::disableIfEnabled)
            .value("useOnDisableOnEnable", &T::useOnDisableOnEnable)
            .ref("disableWithMe", &T::disableWithMe)
            .value("executeOnClickOut", &T::executeOnClickOut)
            .event("Onchange", &T::Onchange)
            .value("hideAnyWay", &T::hideAnyWay);
    }
    KitFields<OutEvent>(r.add<OutEvent>("OutEvent"))
        .value("hideOnClickOutside", &OutEvent::hideOnClickOutside)
        .ref("containerRect", &OutEvent::containerRect)
        .custom("containerRects", refList(&OutEvent::containerRects))
        .ref("enableWhenDisable", &OutEvent::enableWhenDisable)
        .event("myEvent", &OutEvent::myEvent);
    KitFields<onDisable>(r.add<onDisable>("onDisable")).event("Onchange", &onDisable::Onchange);
    // disabeForAndroid is spelled alike in key and member; a panel that writes it differently does
    // not reach the member.
    KitFields<DisableFor>(r.add<DisableFor>("DisableFor"))
        .value("disableForIOS", &DisableFor::disableForIOS)
        .value("disabeForAndroid", &DisableFor::disabeForAndroid);
    KitFields<HideUI>(r.add<HideUI>("HideUI"))
        .ref("button", &HideUI::button)
        .value("full", &HideUI::full)
        .value("full_off", &HideUI::full_off)
        .custom("objectsToHide", refList(&HideUI::objectsToHide));
}

void highlights(ComponentRegistry& r) {
    KitFields<Ue_new_highlight>(r.add<Ue_new_highlight>("Ue_new_highlight"))
        .ref("highlight_template", &Ue_new_highlight::highlight_template)
        .value("active", &Ue_new_highlight::active)
        .value("fade_speed", &Ue_new_highlight::fade_speed);
    // The two support_ switches are independent keys, so a panel can turn on both, one or neither.
    KitFields<Ue_object_selection>(r.add<Ue_object_selection>("Ue_object_selection"))
        .value("support_mesh", &Ue_object_selection::support_mesh)
        .value("support_light", &Ue_object_selection::support_light)
        .value("title", &Ue_object_selection::title)
        .ref("text_title", &Ue_object_selection::text_title)
        .ref("text_object_name", &Ue_object_selection::text_object_name)
        .ref("text_object_id", &Ue_object_selection::text_object_id)
        .ref("menu", &Ue_object_selection::menu);
}

void floatingPanels(ComponentRegistry& r) {
    {
        using T = DragHeader;
        KitFields<T>(r.add<T>("DragHeader"))
            .ref("headPointer", &T::headPointer)
            .ref("lastSiblingObject", &T::lastSiblingObject)
            .ref("myImage", &T::myImage)
            .ref("pointerImage", &T::pointerImage)
            .ref("myRect", &T::myRect)
            .value("closeSprite", &T::closeSprite)
            .value("resetSprite", &T::resetSprite)
            .ref("Container", &T::Container)
            .value("hasCloseButton", &T::hasCloseButton);
    }
    // rect may be left out, as lateUpdate() then uses the node's own RectTransform. padding_ is in
    // layout units and starts at 50, which a canvas scale of 1.5 makes 75 pixels. The members
    // width, height, sizex and sizey have no keys: lateUpdate() overwrites them whenever it has a
    // rectangle, so a value from a panel would be lost.
    KitFields<KeepOnScreen>(r.add<KeepOnScreen>("KeepOnScreen"))
        .ref("rect", &KeepOnScreen::rect)
        .value("padding_", &KeepOnScreen::padding_);
    // StayOnScreen is a separate type with its own key margin; padding_ belongs to KeepOnScreen.
    KitFields<StayOnScreen>(r.add<StayOnScreen>("StayOnScreen")).value("margin", &StayOnScreen::margin);
    KitFields<ImageViewer>(r.add<ImageViewer>("ImageViewer"))
        .ref("imageDisplay", &ImageViewer::imageDisplay)
        .ref("imageDisplayRect", &ImageViewer::imageDisplayRect);
    KitFields<ViewThis>(r.add<ViewThis>("ViewThis")).ref("ri", &ViewThis::ri).ref("ifDisabled", &ViewThis::ifDisabled);
}

void vectorGraphics(ComponentRegistry& r) {
    // graphic() has to wrap the builder before KitFields does, because it works on
    // ComponentTypeBuilder; the keys color and raycastTarget come from there and are not repeated
    // below.
    KitFields<Shape>(graphic(r.add<Shape>("Shape")))
        .value("size", &Shape::size)
        .value("fill", &Shape::fill)
        .value("thickness", &Shape::thickness)
        .value("segments", &Shape::segments)
        .value("FixedToSegments", &Shape::FixedToSegments)
        .value("fillRate", &Shape::fillRate);
    // Points holds several values and goes through list(). The key differs by a final underscore
    // from Points_ on UILineRenderer, so points cannot be carried over between the two types
    // without renaming it.
    KitFields<UIline>(graphic(r.add<UIline>("UIline")))
        .value("LineThickness", &UIline::LineThickness)
        .value("UseMargins", &UIline::UseMargins)
        .value("Margin", &UIline::Margin)
        .list("Points", &UIline::Points)
        .value("relativeSize", &UIline::relativeSize);
    // This type is added without graphic(), so color and raycastTarget are not bound for it here.
    KitFields<UILineRenderer>(r.add<UILineRenderer>("UILineRenderer"))
        .list("Points_", &UILineRenderer::Points_)
        .value("LineThickness", &UILineRenderer::LineThickness)
        .value("loop", &UILineRenderer::loop);
}

void curveEditor(ComponentRegistry& r) {
    {
        using T = Ue_bezier;
        KitFields<T>(r.add<T>("Ue_bezier"))
            .value("title", &T::title)
            .value("show_preview", &T::show_preview)
            .value("show_items", &T::show_items)
            .value("show_edit_buttons", &T::show_edit_buttons)
            .ref("ue_Bezier_Container", &T::ue_Bezier_Container)
            .ref("text_title", &T::text_title)
            .ref("panel_preview", &T::panel_preview)
            .ref("panel_edit", &T::panel_edit)
            .ref("panel_items", &T::panel_items)
            .ref("panel_smooth", &T::panel_smooth);
    }
    {
        using T = Ue_bezier_container;
        // The container refers to the saveload component through ue_Bezier_Saveload, and that one
        // refers back through ue_Bezier_Container. Each direction has its own key, so a panel that
        // connects them both ways writes both. default_start and default_end are vectors and get
        // their readers from vector3.
        KitFields<T>(r.add<T>("Ue_bezier_container"))
            .value("Id", &UIComponent::Id)
            .ref("slider_smooth", &T::slider_smooth)
            .value("spacing", &T::spacing)
            .value("resolution", &T::resolution)
            .custom("default_start", vector3(&T::default_start))
            .custom("default_end", vector3(&T::default_end))
            .value("reset_at_start", &T::reset_at_start)
            .ref("rect_container", &T::rect_container)
            .ref("point_template", &T::point_template)
            .ref("image_bezier_fill", &T::image_bezier_fill)
            .ref("curve_line", &T::curve_line)
            .ref("ue_Bezier_Preview_Curve", &T::ue_Bezier_Preview_Curve)
            .ref("ue_Bezier_Preview_Texture", &T::ue_Bezier_Preview_Texture)
            .ref("ue_Bezier_Saveload", &T::ue_Bezier_Saveload)
            .ref("button_reset", &T::button_reset)
            .ref("button_flip", &T::button_flip)
            .ref("button_save_item", &T::button_save_item);
    }
    r.add<Ue_bezier_point>("Ue_bezier_point");
    KitFields<Ue_bezier_preview_curve>(r.add<Ue_bezier_preview_curve>("Ue_bezier_preview_curve"))
        .ref("line", &Ue_bezier_preview_curve::line)
        .ref("my_rect", &Ue_bezier_preview_curve::my_rect)
        .ref("my_border", &Ue_bezier_preview_curve::my_border);
    KitFields<Ue_bezier_preview_texture>(r.add<Ue_bezier_preview_texture>("Ue_bezier_preview_texture"))
        .ref("image", &Ue_bezier_preview_texture::image);
    {
        using T = Ue_bezier_saveload;
        // built_in_curves is kept as text. A JSON string is stored as it stands, and any other
        // value is turned back into text by toJsonText, so a panel can give the curves as quoted
        // text or write them out as a plain JSON structure. No kind of value is rejected here,
        // which is why the context parameter is left unnamed, and the text is not checked for
        // valid curves at this point.
        KitFields<T>(r.add<T>("Ue_bezier_saveload"))
            .ref("ue_Bezier_Container", &T::ue_Bezier_Container)
            .value("id", &T::id)
            .value("key", &T::key)
            .custom("built_in_curves",
                    [](T& t, const Json& j, PanelContext&) { t.built_in_curves = j.is_string() ? j.get<std::string>() : toJsonText(j); })
            .ref("container_items", &T::container_items)
            .ref("item_template", &T::item_template);
    }
}

}  // namespace

// A type becomes known by its name when one of these groups adds it, so a new widget of this half
// needs an entry in a group, and a new group needs a call here. registerKitComponents() calls this
// function and passes on its own registry.
void registerKitIIComponents(ComponentRegistry& registry) {
    valueFields(registry);
    swatchesAndSections(registry);
    menusAndTabs(registry);
    popups(registry);
    highlights(registry);
    floatingPanels(registry);
    vectorGraphics(registry);
    curveEditor(registry);
}

}  // namespace morvane
