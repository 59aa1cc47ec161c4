/*
 * Holds one colour that the picker changes, shows it on a face image and a swatch, and saves it as
 * text. defaultColor is the shared state: start() fills it from storage, color_changed() and
 * set_color_no_invoke() overwrite it, and save_color() and updateUI() read it, so it has to be
 * assigned before they are called.
 */
#include "ui/Ue_colorButton.h"

#include "platform/canvas/Graphic.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/ColorSwatchLink.h"
#include "ui/LanguageListener.h"

namespace morvane {

Ue_colorButton::Ue_colorButton() {
    type = Type::button_color;
    typeValue = TypeValue::_string;
}

void Ue_colorButton::remapReferences(const CloneMap& map) {
    map.remap(text_title);
    map.remap(GetColorPicker);
    map.remap(button_image);
}

// Null when the handle is empty or when the component does not implement ColorSwatchLink; callers
// test for it.
ColorSwatchLink* Ue_colorButton::link() const { return dynamic_cast<ColorSwatchLink*>(GetColorPicker.get()); }

void Ue_colorButton::start() {
    defaultValue = defaultColor.toHexRGB();
    loadValue(0);
    // A stored text that is no colour leaves the default.
    if (std::optional<Color> loaded = Color::FromHex("#" + asString(currentValue))) defaultColor = *loaded;
    if (!GetColorPicker)
        if (auto* found = node().getComponent<ColorSwatchLink>()) GetColorPicker = Handle<Component>(dynamic_cast<Component*>(found));
    if (ColorSwatchLink* l = link()) {
        l->setSwatchColor(defaultColor);
        l->bindOwner(Handle<Ue_colorButton>(this), title);
    }
    language_ = onLanguageChange([this] { updateUI(); });
    updateUI();
    // Comes last, so listeners run with the swatch, the title and the face already set up.
    if (!dont_invoke_at_start) Onchange.invoke(defaultColor);
}

void Ue_colorButton::save_color() {
    currentValue = defaultColor.toHexRGBA();
    saveValue();
}

void Ue_colorButton::color_changed(const Color& color) {
    defaultColor = color;
    save_color();
    Onchange.invoke(color);
}

void Ue_colorButton::set_color_no_invoke(const Color& color) {
    defaultColor = color;
    if (ColorSwatchLink* l = link()) l->setSwatchColor(color);
    updateUI();
    save_color();
}

void Ue_colorButton::updateUI() {
    if (UiText* t = text_title.get()) t->setText(Translator::getValueIfRefrence(title));
    if (Graphic* face = button_image.get()) face->setColor(defaultColor);
}

}  // namespace morvane
