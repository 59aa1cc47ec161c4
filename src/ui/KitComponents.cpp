/*
 * Describes widget classes to the component registry, so that a panel description can create them
 * by name and fill their fields from JSON. registerKitComponents() adds one type after another and
 * ties keys to members: plain values, references, lists and events go through KitFields, and
 * fields with a shape of their own go through the reader functions above it. These readers report
 * bad input to the PanelContext and then return or skip the entry. References read by hand here
 * are resolved in a deferred step, which looks up its owner again through a handle before writing.
 */
#include "ui/KitComponents.h"
#include "ui/tooltips/TooltipComponents.h"

#include "platform/base/NumberFormat.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiText.h"
#include "ui/BtnEvents.h"
#include "ui/CheckBox.h"
#include "ui/ChoiceMark.h"
#include "ui/GlobalColors.h"
#include "ui/KitFields.h"
#include "ui/MySlider.h"
#include "ui/MySlider_.h"
#include "ui/OpenLink.h"
#include "ui/PassOnPointerEvent.h"
#include "ui/PointerEvents.h"
#include "ui/SliderSwitcher.h"
#include "ui/ThemeTint.h"
#include "ui/UI_ListBox.h"
#include "ui/UI_ListBox_menu.h"
#include "ui/UI_ListBox_pop.h"
#include "ui/UI_safearea.h"
#include "ui/UIcheckerboard.h"
#include "ui/Ue_ImageBox.h"
#include "ui/Ue_Slider_fill_centered.h"
#include "ui/Ue_bezier.h"
#include "ui/Ue_button.h"
#include "ui/Ue_button_experemental.h"
#include "ui/Ue_button_group.h"
#include "ui/Ue_components.h"
#include "ui/Ue_header_buttons.h"
#include "ui/Ue_longtap.h"
#include "ui/Ue_ripple.h"
#include "ui/Ue_ripple_circle.h"
#include "ui/Ue_screen_color_picker.h"
#include "ui/Ue_scrollIndicator_fade.h"
#include "ui/Ue_scrollView_properties.h"
#include "ui/Ue_state.h"
#include "ui/Ue_textview.h"
#include "ui/Ue_toggle.h"
#include "ui/Ui_scale_up_hold.h"
#include "ui/alphaCast.h"
#include "ui/button.h"
#include "ui/button_new.h"
#include "ui/eventIni.h"
#include "ui/myToggle.h"
#include "ui/uiCanvas.h"

namespace morvane {

namespace {

// Id, kind and value kind of a persisted widget ("type" names the component itself, so the
// kind is "type_"; each widget class starts with its own kind).
template <class T>
KitFields<T>& persisted(KitFields<T>& f) {
    // T must derive from UIComponent, since the members bound below are declared there. Both
    // tables are static, so the readers can use them without a capture and after this function has
    // returned. A new enumerator can be named in a panel once it has a row here.
    static const std::pair<const char*, UIComponent::Type> types[] = {
        {"toggle", UIComponent::Type::toggle},
        {"listbox", UIComponent::Type::listbox},
        {"slider", UIComponent::Type::slider},
        {"button_group", UIComponent::Type::button_group},
        {"input_text", UIComponent::Type::input_text},
        {"button_color", UIComponent::Type::button_color},
        {"BezierCurve", UIComponent::Type::BezierCurve},
        {"ContainerCollapse", UIComponent::Type::ContainerCollapse},
    };
    static const std::pair<const char*, UIComponent::TypeValue> kinds[] = {
        {"_int", UIComponent::TypeValue::_int},
        {"_float", UIComponent::TypeValue::_float},
        {"_bool", UIComponent::TypeValue::_bool},
        {"_string", UIComponent::TypeValue::_string},
    };
    // Looks a name up in either table; the generic parameters let one lambda serve both enums. A
    // match writes the enum and returns early. Reaching the code after the loop means that the
    // JSON was no string or an unknown name, and out keeps the value it had.
    auto pick = [](const auto& table, const Json& j, PanelContext& ctx, auto& out) {
        if (j.is_string())
            for (const auto& [name, value] : table)
                if (j.get<std::string>() == name) {
                    out = value;
                    return;
                }
        // The message is built from the table, so it follows new rows. For a typeValue given as 3
        // it reads: expected one of _int, _float, _bool, _string, got 3.
        std::string allowed;
        for (const auto& entry : table) allowed += (allowed.empty() ? "" : ", ") + std::string(entry.first);
        ctx.error("expected one of " + allowed + ", got " + j.dump());
    };
    f.value("Id", &UIComponent::Id)
        .value("save_value", &UIComponent::save_value)
        .custom("type_", [pick](T& t, const Json& j, PanelContext& ctx) { pick(types, j, ctx, t.type); })
        .custom("typeValue", [pick](T& t, const Json& j, PanelContext& ctx) { pick(kinds, j, ctx, t.typeValue); });
    return f;
}

// Replaces the group's items with those of the list. An entry is either a bare string, which sets
// the name alone, or an object with any of the fields tested below; "Left" and {"name": "Left"}
// give the same item.
void buttonGroupItems(Ue_button_group& group, const Json& j, PanelContext& ctx) {
    if (!j.is_array()) return ctx.error("expected a list of items, got " + j.dump());
    // The list is cleared after the array check, so a value of the wrong kind leaves the present
    // items alone. Clearing also drops node references that buttonGroupSections stored in the old
    // items.
    group.items.clear();
    for (const Json& entry : j) {
        Ue_button_group::Item item;
        if (entry.is_string()) {
            item.name = entry.get<std::string>();
        } else if (entry.is_object()) {
            for (const auto& [key, value] : entry.items()) {
                if (key == "name") {
                    if (auto v = PanelValue<std::string>::parse(value, ctx)) item.name = *v;
                } else if (key == "selected") {
                    if (auto v = PanelValue<bool>::parse(value, ctx)) item.selected = *v;
                } else if (key == "disabled") {
                    if (auto v = PanelValue<bool>::parse(value, ctx)) item.disabled = *v;
                } else if (key == "custom_color") {
                    if (auto v = PanelValue<Color>::parse(value, ctx)) {
                        item.has_custom_color = true;
                        item.custom_color = *v;
                    }
                } else if (key == "onClick") {
                    bindPanelEvent(item.onClick, value, ctx, "onClick");
                } else {
                    // An unknown field is reported but does not drop the item.
                    // container_if_selected_enabled counts as unknown here, since it is a key of
                    // the group.
                    ctx.error("unknown item field '" + key + "'");
                }
            }
        } else {
            // A rejected entry takes up no index: ["a", 5, "b"] gives two items with b at index 1,
            // and the indices in buttonGroupSections follow that numbering.
            ctx.error("expected an item name or object, got " + entry.dump());
            continue;
        }
        group.items.push_back(std::move(item));
    }
}

// Items' node references ("container_if_selected_enabled", "image_state") by item index.
void buttonGroupSections(Ue_button_group& group, const Json& j, PanelContext& ctx) {
    if (!j.is_object()) return ctx.error("expected {\"<item index>\": \"<node path>\"}, got " + j.dump());
    for (const auto& [key, value] : j.items()) {
        const std::optional<int> index = NumberFormat::parseInt(key);
        if (!index || !value.is_string()) {
            ctx.error("expected an item index and a node path, got " + key + ": " + value.dump());
            continue;
        }
        // The range check and the path lookup wait for the deferred step, so they see the item
        // list as it is then and not as it was when this key was read. The handle tells whether
        // the group still exists at that time. Index and path are copied in, as the loop's
        // variables are gone by then; ctx is held by reference and has to live until the step has
        // run.
        ctx.defer([self = Handle<Ue_button_group>(&group), i = *index, path = value.get<std::string>(), &ctx] {
            Ue_button_group* g = self.get();
            if (!g) return;
            // With two items, 0 and 1 pass; 2 and a negative index such as -1 are reported. The
            // test comes before the cast below, which would turn -1 into a huge index.
            if (i < 0 || i >= static_cast<int>(g->items.size())) return ctx.error("no item " + std::to_string(i));
            Node* target = ctx.resolve(g->node(), path);
            if (!target) return ctx.error("no node at '" + path + "'");
            g->items[static_cast<std::size_t>(i)].container_if_selected_enabled = NodeHandle(target);
        });
    }
}

void menuEvents(UI_ListBox_menu& menu, const Json& j, PanelContext& ctx) {
    if (!j.is_array()) return ctx.error("expected one list of bindings per item, got " + j.dump());
    menu.Events.clear();
    for (const Json& bindings : j) {
        // The event is added before its bindings are read, so an entry with bad bindings still
        // holds its place and later entries keep their positions.
        menu.Events.emplace_back();
        bindPanelEvent(menu.Events.back(), bindings, ctx, "Events");
    }
}

// Reads keys such as [[0, 1], [0.5, 3]] into curve.keys, with time in x and value in y. They stay
// in the order written, as no sorting takes place here.
void speedCurve(Ue_ripple_circle& circle, const Json& j, PanelContext& ctx) {
    if (!j.is_array()) return ctx.error("expected a list of [time, value] keys, got " + j.dump());
    // Old keys go first, so an empty list leaves the curve without keys. A key that does not parse
    // is left out.
    circle.curve.keys.clear();
    for (const Json& key : j)
        if (auto v = PanelValue<Vector2>::parse(key, ctx)) circle.curve.keys.push_back(*v);
}

// "path:Type", a component of a registered type on the node at path.
void componentReference(const ComponentRegistry& registry, Handle<Component>& out, Component& owner, const Json& j,
                        PanelContext& ctx) {
    // Anything but a string becomes empty text, which has no colon and so ends in the same error
    // as a malformed reference.
    const std::string text = j.is_string() ? j.get<std::string>() : std::string();
    // Splitting at the last colon lets the path contain colons itself: "a:b/c:Button" gives the
    // path "a:b/c" and the type name "Button".
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) return ctx.error("expected \"<node path>:<component type>\", got " + j.dump());
    // The type is looked up at once, so it has to be registered by the time the panel is read. The
    // path alone waits for the deferred step.
    const ComponentType* type = registry.find(std::string_view(text).substr(colon + 1));
    if (!type) return ctx.error("unknown component type in " + j.dump());
    // out must be a field of owner: the step holds it by plain reference, and the check of self is
    // what tells that the field still exists. The path is a copy of its own because text ends with
    // this call. type is a plain pointer, so the registry entry it points to must outlive the
    // step.
    ctx.defer([self = Handle<Component>(&owner), &out, type, path = text.substr(0, colon), &ctx] {
        Component* component = self.get();
        if (!component) return;
        Node* target = ctx.resolve(component->node(), path);
        if (!target) return ctx.error("no node at '" + path + "'");
        for (const auto& c : target->components())
            if (type->matches(*c)) {
                out = Handle<Component>(c.get());
                return;
            }
        ctx.error("node '" + path + "' has no " + type->name());
    });
}

}  // namespace

// The strings are what panel descriptions have to write. They are bound to members one by one, so
// renaming a member in C++ does not change its key, while changing a string breaks the
// descriptions that use it. Spellings such as formating, isNUmbers and maximum_selcted are part of
// the keys.
void registerKitComponents(ComponentRegistry& r) {
    {
        // persisted() takes the builder by non-const reference, which a temporary cannot bind to;
        // that is why the persisted widgets name it f, and the block keeps that name local.
        KitFields<myToggle> f(r.add<myToggle>("myToggle"));
        persisted(f)
            .value("isOn", &myToggle::isOn)
            .value("invoke_at_start", &myToggle::invoke_at_start)
            .ref("image_state", &myToggle::image_state)
            .ref("handle", &myToggle::handle)
            .ref("thisRect", &myToggle::thisRect)
            .event("Onchange", &myToggle::Onchange);
    }
    {
        KitFields<CheckBox> f(r.add<CheckBox>("CheckBox"));
        persisted(f)
            .value("isOn", &CheckBox::isOn)
            .ref("image_state", &CheckBox::image_state)
            .ref("checked_fill", &CheckBox::checked_fill)
            .event("Onchange", &CheckBox::Onchange);
    }
    KitFields<Ue_toggle>(r.add<Ue_toggle>("Ue_toggle")).ref("myToggle_", &Ue_toggle::myToggle_);
    {
        KitFields<MySlider_> f(r.add<MySlider_>("MySlider_"));
        persisted(f)
            .value("title", &MySlider_::title)
            .value("min", &MySlider_::min)
            .value("max", &MySlider_::max)
            .value("is_centered", &MySlider_::is_centered)
            .value("reset_after_release", &MySlider_::reset_after_release)
            .value("value", &MySlider_::value)
            .ref("Slider", &MySlider_::Slider)
            .ref("texttitle", &MySlider_::texttitle)
            .ref("textvalue", &MySlider_::textvalue)
            .ref("Ue_Slider_Fill_Centered", &MySlider_::Ue_Slider_Fill_Centered)
            .value("formating", &MySlider_::formating)
            .value("symbol", &MySlider_::symbol)
            .value("addSpacing", &MySlider_::addSpacing)
            .value("wholeNumbers", &MySlider_::wholeNumbers)
            .value("dont_invoke_at_start", &MySlider_::dont_invoke_at_start)
            .event("Onchange", &MySlider_::Onchange)
            .event("Onrelase", &MySlider_::Onrelase)
            .event("OnrelaseValueChanged", &MySlider_::OnrelaseValueChanged);
    }
    KitFields<Ue_Slider_fill_centered>(r.add<Ue_Slider_fill_centered>("Ue_Slider_fill_centered"))
        .ref("mySlider", &Ue_Slider_fill_centered::mySlider)
        .ref("slider", &Ue_Slider_fill_centered::slider)
        .ref("slider_rect", &Ue_Slider_fill_centered::slider_rect)
        .ref("fill_rect_left", &Ue_Slider_fill_centered::fill_rect_left)
        .ref("fill_rect_right", &Ue_Slider_fill_centered::fill_rect_right);
    KitFields<MySlider>(r.add<MySlider>("MySlider"))
        .value("min", &MySlider::min)
        .value("max", &MySlider::max)
        .value("value", &MySlider::value)
        .ref("Slider", &MySlider::Slider)
        .ref("InputField", &MySlider::InputField)
        .event("Onchange", &MySlider::Onchange);
    KitFields<SliderSwitcher>(r.add<SliderSwitcher>("SliderSwitcher"))
        .ref("slider", &SliderSwitcher::slider)
        .ref("fill", &SliderSwitcher::fill);
    {
        KitFields<UI_ListBox> f(r.add<UI_ListBox>("UI_ListBox"));
        persisted(f)
            .value("isNUmbers", &UI_ListBox::isNUmbers)
            .value("startNum", &UI_ListBox::startNum)
            .value("endNum", &UI_ListBox::endNum)
            .value("selectedIndex", &UI_ListBox::selectedIndex)
            .list("Items", &UI_ListBox::Items)
            .list("disabledItems", &UI_ListBox::disabledItems)
            .value("execute_at_start", &UI_ListBox::execute_at_start)
            .value("translate", &UI_ListBox::translate)
            .ref("selectedTex", &UI_ListBox::selectedTex)
            .event("Onchange", &UI_ListBox::Onchange)
            .event("OnchangePassValue", &UI_ListBox::OnchangePassValue);
    }
    // The menu does not go through persisted(): its id is a lower-case key of its own, and Id,
    // save_value, type_ and typeValue are not bound for it.
    KitFields<UI_ListBox_menu>(r.add<UI_ListBox_menu>("UI_ListBox_menu"))
        .value("id", &UI_ListBox_menu::id)
        .value("translate", &UI_ListBox_menu::translate)
        .list("Items", &UI_ListBox_menu::Items)
        .value("title", &UI_ListBox_menu::title)
        .list("disabledItems", &UI_ListBox_menu::disabledItems)
        .event("Onchange", &UI_ListBox_menu::Onchange)
        .event("OnchangeWithId", &UI_ListBox_menu::OnchangeWithId)
        .custom("Events", menuEvents);
    KitFields<UI_ListBox_pop>(r.add<UI_ListBox_pop>("UI_ListBox_pop"))
        .ref("container", &UI_ListBox_pop::container)
        .ref("titleTxt", &UI_ListBox_pop::titleTxt);
    {
        // Items are names or objects, and their node references are given apart from them by
        // index, so both need their own readers. In a panel, container_if_selected_enabled stands
        // beside items, not inside an item.
        KitFields<Ue_button_group> f(r.add<Ue_button_group>("Ue_button_group"));
        persisted(f)
            .value("has_title", &Ue_button_group::has_title)
            .value("title", &Ue_button_group::title)
            .ref("text_title", &Ue_button_group::text_title)
            .value("single_selection", &Ue_button_group::single_selection)
            .value("minimum_selected", &Ue_button_group::minimum_selected)
            .value("maximum_selcted", &Ue_button_group::maximum_selcted)
            .value("is_buttons", &Ue_button_group::is_buttons)
            .custom("items", buttonGroupItems)
            .custom("container_if_selected_enabled", buttonGroupSections)
            .ref("container", &Ue_button_group::container)
            .value("dontInvokeAtStart", &Ue_button_group::dontInvokeAtStart)
            .value("dont_build_at_start", &Ue_button_group::dont_build_at_start)
            .event("OnchangeSingle", &Ue_button_group::OnchangeSingle)
            .event("onClick", &Ue_button_group::onClick);
    }
    KitFields<Ue_button>(r.add<Ue_button>("Ue_button"))
        .value("innerText", &Ue_button::innerText)
        .value("round", &Ue_button::round)
        .value("has_icon", &Ue_button::has_icon)
        .value("icon_image", &Ue_button::icon_image)
        .value("set_roundimage", &Ue_button::set_roundimage)
        .ref("image", &Ue_button::image)
        .ref("icon", &Ue_button::icon)
        .ref("text", &Ue_button::text)
        .value("enabled_", &Ue_button::enabled_)
        .event("onClick", &Ue_button::onClick);
    KitFields<Ue_button_experemental>(r.add<Ue_button_experemental>("Ue_button_experemental"))
        .value("message", &Ue_button_experemental::message);
    KitFields<BtnEvents>(r.add<BtnEvents>("BtnEvents"))
        .value("index", &BtnEvents::index)
        .event("OnClick", &BtnEvents::OnClick)
        .event("OnHold", &BtnEvents::OnHold);
    KitFields<Ui_scale_up_hold>(r.add<Ui_scale_up_hold>("Ui_scale_up_hold"))
        .ref("to_scale", &Ui_scale_up_hold::to_scale)
        .value("scale_up_speed", &Ui_scale_up_hold::scale_up_speed)
        .value("scale_down_speed", &Ui_scale_up_hold::scale_down_speed)
        .value("scale_value", &Ui_scale_up_hold::scale_value);
    // A type without fields is still added, since its name could not be used in a panel otherwise.
    r.add<alphaCast>("alphaCast");
    r.add<PassOnPointerEvent>("PassOnPointerEvent");
    KitFields<PointerEvents>(r.add<PointerEvents>("PointerEvents"))
        .event("downEvent", &PointerEvents::downEvent)
        .event("upEvent", &PointerEvents::upEvent)
        .event("dragEvent", &PointerEvents::dragEvent);
    KitFields<OpenLink>(r.add<OpenLink>("OpenLink")).value("url", &OpenLink::url).value("urlIos", &OpenLink::urlIos);
    KitFields<Ue_textview>(r.add<Ue_textview>("Ue_textview"))
        .value("title", &Ue_textview::title)
        .value("value", &Ue_textview::value)
        .ref("text_title", &Ue_textview::text_title)
        .ref("text_value", &Ue_textview::text_value);
    KitFields<Ue_state>(r.add<Ue_state>("Ue_state")).value("isEnabled", &Ue_state::isEnabled);
    KitFields<Ue_ImageBox>(r.add<Ue_ImageBox>("Ue_ImageBox"))
        .ref("rawImage", &Ue_ImageBox::rawImage)
        .ref("icon_image", &Ue_ImageBox::icon_image)
        .ref("background", &Ue_ImageBox::background)
        .ref("slotGroup", &Ue_ImageBox::slotGroup)
        .value("pick_image_on_click", &Ue_ImageBox::pick_image_on_click)
        .value("pick_image_when_null", &Ue_ImageBox::pick_image_when_null)
        .value("is_in_cameraview", &Ue_ImageBox::is_in_cameraview)
        .event("onChange", &Ue_ImageBox::onChange);
    // menu_events is a Handle<Component>, so the description has to say which type is meant, and
    // finding that type takes the registry. custom() does not pass one to its reader, hence the
    // capture by reference; the registry must stay in place for as long as this reader can run.
    KitFields<Ue_header_buttons>(r.add<Ue_header_buttons>("Ue_header_buttons"))
        .custom("menu_events",
                [&r](Ue_header_buttons& h, const Json& j, PanelContext& ctx) {
                    componentReference(r, h.menu_events, h, j, ctx);
                })
        .ref("image_pin", &Ue_header_buttons::image_pin)
        .value("pinned", &Ue_header_buttons::pinned);
    KitFields<ChoiceMark>(r.add<ChoiceMark>("ChoiceMark")).value("selected", &ChoiceMark::selected);
    KitFields<Ue_longtap>(r.add<Ue_longtap>("Ue_longtap"))
        .value("durationThreshold", &Ue_longtap::durationThreshold)
        .event("onClick", &Ue_longtap::onClick)
        .event("onLongPress", &Ue_longtap::onLongPress);
    KitFields<Ue_ripple>(r.add<Ue_ripple>("Ue_ripple")).ref("ripple", &Ue_ripple::ripple);
    KitFields<Ue_ripple_circle>(r.add<Ue_ripple_circle>("Ue_ripple_circle"))
        .custom("curve", speedCurve)
        .value("duration", &Ue_ripple_circle::duration)
        .value("duration2", &Ue_ripple_circle::duration2);
    KitFields<Ue_scrollIndicator_fade>(r.add<Ue_scrollIndicator_fade>("Ue_scrollIndicator_fade"))
        .ref("scrollRect", &Ue_scrollIndicator_fade::scrollRect)
        .ref("content", &Ue_scrollIndicator_fade::content)
        .ref("fade_top", &Ue_scrollIndicator_fade::fade_top)
        .ref("fade_bottom", &Ue_scrollIndicator_fade::fade_bottom)
        .value("devider", &Ue_scrollIndicator_fade::devider);
    KitFields<Ue_scrollView_properties>(r.add<Ue_scrollView_properties>("Ue_scrollView_properties"))
        .value("add_fades", &Ue_scrollView_properties::add_fades)
        .ref("fade_template", &Ue_scrollView_properties::fade_template);
    r.add<Ue_screen_color_picker>("Ue_screen_color_picker");
    r.add<Ue_components>("Ue_components");
    KitFields<GlobalColors>(r.add<GlobalColors>("GlobalColors")).ref("slider_menu_opacity", &GlobalColors::slider_menu_opacity);
    // KeepOnScreen reads its scale from this type through a static call, not through a reference
    // set in the panel.
    r.add<uiCanvas>("uiCanvas");
    KitFields<eventIni>(r.add<eventIni>("eventIni"))
        .ref("myEventSystem", &eventIni::myEventSystem)
        .ref("canvas", &eventIni::canvas);
    r.add<UI_safearea>("UI_safearea");
    KitFields<UIcheckerboard>(r.add<UIcheckerboard>("UIcheckerboard"))
        .value("density", &UIcheckerboard::density)
        .value("pixel_size", &UIcheckerboard::pixel_size);
    // button is a class of the kit and not the canvas layer's Button, so the lower case matters
    // both in the type and in the string.
    KitFields<button>(r.add<button>("button")).value("text", &button::text);
    KitFields<button_new>(r.add<button_new>("button_new")).value("btnImage", &button_new::btnImage);
    KitFields<ThemeTint>(r.add<ThemeTint>("ThemeTint"))
        .value("colorName", &ThemeTint::colorName)
        .value("alpha", &ThemeTint::alpha);
    // This adds the second half to the same registry, so calling registerKitIIComponents()
    // separately as well would add its names twice.
    registerKitIIComponents(r);
    registerTooltipComponents(r);
}

}  // namespace morvane
