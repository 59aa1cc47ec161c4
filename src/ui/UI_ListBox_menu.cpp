/*
 * Opens the shared pop-up from whichever control sits on the node and turns the chosen row into
 * events. showSelector registers this menu as the opener, and the pop-up then calls set with the
 * row's index.
 */
#include "ui/UI_ListBox_menu.h"

#include "platform/canvas/Button.h"
#include "platform/scene/Node.h"
#include "ui/UI_ListBox_pop.h"
#include "ui/Ue_button.h"
#include "ui/Ue_longtap.h"
#include "ui/UiListen.h"

namespace morvane {

void UI_ListBox_menu::start() {
    auto open = [this] { showSelector(); };
    // Only the first control found is hooked up, in the order Button, Ue_longtap, Ue_button.
    if (auto* button = node().getComponent<Button>()) {
        open_ = listen(*button, button->onClick(), open);
    } else if (auto* longTap = node().getComponent<Ue_longtap>()) {
        open_ = listen(*longTap, longTap->onLongPress, open);
    } else if (auto* kitButton = node().getComponent<Ue_button>()) {
        // A fresh event drops the handlers attached before, so this event then only opens the
        // menu.
        kitButton->onClick = UiEvent<>();
        open_ = listen(*kitButton, kitButton->onClick, open);
    }
}

void UI_ListBox_menu::showSelector() {
    UI_ListBox_pop* pop = UI_ListBox_pop::get();
    if (!pop) return;
    // The pop-up prefers a list over a menu, so a list left registered would receive this menu's
    // choice.
    UI_ListBox_pop::current_UI_ListBox.reset();
    UI_ListBox_pop::current_UI_ListBox_menu = Handle<UI_ListBox_menu>(this);
    pop->title = title;
    UI_ListBox_pop::translate = translate;
    pop->show();
}

void UI_ListBox_menu::set(int index) {
    Onchange.invoke(index);
    OnchangeWithId.invoke(id, index);
    OnchangeWithObject.invoke(object_, index);
    if (index >= 0 && index < static_cast<int>(Events.size())) Events[static_cast<std::size_t>(index)].invoke();
}

}  // namespace morvane
