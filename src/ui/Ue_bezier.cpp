/*
 * Sets a curve widget's caption and panel visibility at start and renews the caption when the
 * language changes. A copy takes over the flags, the handles and the current curve snapshot.
 */
#include "ui/Ue_bezier.h"

#include "core/Translator.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/LanguageListener.h"
#include "ui/Ue_bezier_container.h"

namespace morvane {

// language_ is left out on purpose of the copied members: its callback captures the original's
// this, and start() makes the copy's own subscription.
Ue_bezier::Ue_bezier(const Ue_bezier& other)
    : Cloneable<Ue_bezier>(other),
      title(other.title),
      show_preview(other.show_preview),
      show_items(other.show_items),
      show_edit_buttons(other.show_edit_buttons),
      ue_Bezier_Container(other.ue_Bezier_Container),
      text_title(other.text_title),
      panel_preview(other.panel_preview),
      panel_edit(other.panel_edit),
      panel_items(other.panel_items),
      panel_smooth(other.panel_smooth) {
    // The snapshot is const, so both slots can hold the same one until either side publishes anew.
    curve_.publish(other.curve_.load());
}

void Ue_bezier::remapReferences(const CloneMap& map) {
    map.remap(ue_Bezier_Container);
    map.remap(text_title);
    map.remap(panel_preview);
    map.remap(panel_edit);
    map.remap(panel_items);
    map.remap(panel_smooth);
}

void Ue_bezier::start() {
    auto caption = [this] {
        if (UiText* t = text_title.get()) t->setText(Translator::getValueIfRefrence(title));
    };
    caption();
    language_ = onLanguageChange(caption);
    for (const auto& [panel, shown] : {std::pair{panel_preview, show_preview}, std::pair{panel_edit, show_edit_buttons},
                                       std::pair{panel_smooth, show_edit_buttons}, std::pair{panel_items, show_items}})
        if (Node* n = panel.get()) n->setActive(shown);
}

}  // namespace morvane
