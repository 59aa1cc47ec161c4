/*
 * Shows a caption, an icon and a background, and fires onClick while enabled. start applies the
 * public fields to the scene nodes, so image, icon and text must be linked before it. Later
 * changes go through setText and set_enabled, which refresh the part they affect.
 */
#include "ui/Ue_button.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/LanguageListener.h"

namespace morvane {

void Ue_button::remapReferences(const CloneMap& map) {
    map.remap(image);
    map.remap(icon);
    map.remap(text);
}

void Ue_button::awake() {
    if (!node().getComponent<CanvasGroup>()) node().addComponent<CanvasGroup>();
}

void Ue_button::start() {
    if (UiImage* background = image.get()) background->setSprite(round ? set_roundimage : nullptr);
    if (UiText* glyph = icon.get()) {
        glyph->node().setActive(has_icon);
        glyph->setText(has_icon ? icon_image : std::string());
    }
    showCaption();
    update_ui();
    // innerText keeps the untranslated key, so running showCaption again gives the caption in the
    // new language.
    language_ = onLanguageChange([this] { showCaption(); });
}

void Ue_button::showCaption() {
    if (UiText* caption = text.get()) caption->setText(Translator::getValueIfRefrence(innerText));
}

void Ue_button::setText(const std::string& s) {
    innerText = s;
    showCaption();
}

void Ue_button::set_enabled(bool on) {
    enabled_ = on;
    update_ui();
}

void Ue_button::update_ui() {
    auto* group = node().getComponent<CanvasGroup>();
    // Does not rely on awake: set_enabled may come before it, or the group may have been removed
    // since.
    if (!group) group = &node().addComponent<CanvasGroup>();
    group->setInteractable(enabled_);
    group->setBlocksRaycasts(enabled_);
    group->setAlpha(enabled_ ? 1.0f : 0.5f);
}

void Ue_button::setOnclick(const UiEvent<>& ev) {
    onClick = ev;
}

void Ue_button::set_material_primary() {
    if (UiImage* background = image.get()) background->setMaterial(material_primary);
}

void Ue_button::set_material_secondary() {
    if (UiImage* background = image.get()) background->setMaterial(material_secondary);
}

void Ue_button::onPointerDown(PointerEventData&) { down = inside = true; }
void Ue_button::onPointerUp(PointerEventData&) { down = inside = false; }
void Ue_button::onPointerEnter(PointerEventData&) { inside = true; }
void Ue_button::onPointerExit(PointerEventData&) { inside = false; }

void Ue_button::onPointerClick(PointerEventData&) {
    down = inside = false;
    // enabled_ is public and can change without update_ui, leaving the group still taking presses,
    // so the flag is checked again here.
    if (enabled_) onClick.invoke();
}

}  // namespace morvane
