/*
 * Registers the label on waking, then sets its text from the translator, doing nothing when the
 * translator, the key or the node's UiText is missing.
 */
#include "core/TranslateThis.h"

#include "core/Translator.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/Node.h"

namespace morvane {

void TranslateThis::awake() { Translator::addMe(*this); }

void TranslateThis::onEnable() { setValue(); }

void TranslateThis::start() { setValue(); }

void TranslateThis::setValue() {
    if (!Translator::get() || textkey.empty()) return;
    UiText* label = node().getComponent<UiText>();
    if (!label) return;
    textPreview_ = Translator::getValue(textkey);
    label->setText(textPreview_);
}

}  // namespace morvane
