/*
 * Shows a title and a value through the translator, keeping the raw strings so that a language
 * change can translate them afresh. The setters store and redraw at once, and a text whose handle
 * is empty is skipped, so either may be absent.
 */
#include "ui/Ue_textview.h"

#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "ui/LanguageListener.h"

namespace morvane {

void Ue_textview::remapReferences(const CloneMap& map) {
    map.remap(text_title);
    map.remap(text_value);
}

void Ue_textview::start() {
    redraw();
    language_ = onLanguageChange([this] { redraw(); });
}

void Ue_textview::setValue(const std::string& v) {
    value = v;
    redraw();
}

void Ue_textview::setTitle(const std::string& t) {
    title = t;
    redraw();
}

void Ue_textview::redraw() {
    if (UiText* t = text_title.get()) t->setText(Translator::getValueIfRefrence(title));
    if (UiText* v = text_value.get()) v->setText(Translator::getValueIfRefrence(value));
}

}  // namespace morvane
