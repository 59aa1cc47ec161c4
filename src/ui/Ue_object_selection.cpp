/*
 * Holds the picked object's node handle and id, and writes them to the text fields at start, on a
 * language change and whenever update_ui is called. set_object only stores, so a new pick shows at
 * the next update_ui.
 */
#include "ui/Ue_object_selection.h"

#include "core/Objects.h"
#include "core/Translator.h"
#include "platform/base/NumberFormat.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/LanguageListener.h"

namespace morvane {

void Ue_object_selection::remapReferences(const CloneMap& map) {
    map.remap(text_title);
    map.remap(text_object_name);
    map.remap(text_object_id);
    map.remap(menu);
}

void Ue_object_selection::start() {
    update_ui();
    language_ = onLanguageChange([this] { update_ui(); });
}

void Ue_object_selection::set_object(const ObjectsManager::Objects* obj) {
    picked_ = obj != nullptr;
    pickedNode_ = obj ? obj->node : NodeHandle();
    pickedId_ = obj ? obj->id : -1;
}

void Ue_object_selection::update_ui() {
    if (UiText* t = text_title.get()) t->setText(Translator::getValueIfRefrence(title));
    // A picked object whose node has since been destroyed gives null and is shown as if nothing
    // were picked.
    const Node* picked = picked_ ? pickedNode_.get() : nullptr;
    if (UiText* t = text_object_name.get()) t->setText(picked ? picked->name() : Translator::getValue("none"));
    if (UiText* t = text_object_id.get()) t->setText(picked ? NumberFormat::toString(pickedId_) : "######");
}

}  // namespace morvane
