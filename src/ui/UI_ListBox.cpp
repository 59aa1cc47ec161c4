/*
 * Keeps the chosen index, the persisted value and the label in step. start restores the index and
 * hooks up the tap; the tap hands this list to the shared pop-up, which calls set with the chosen
 * row.
 */
#include "ui/UI_ListBox.h"

#include "platform/base/NumberFormat.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/LanguageListener.h"
#include "ui/UI_ListBox_pop.h"
#include "ui/UiListen.h"

namespace morvane {

UI_ListBox::UI_ListBox() {
    type = Type::listbox;
    typeValue = TypeValue::_int;
}

void UI_ListBox::remapReferences(const CloneMap& map) { map.remap(selectedTex); }

void UI_ListBox::start() {
    // The description's index must become the default before loadValue, which falls back to it
    // when nothing is stored.
    defaultValue = selectedIndex;
    loadValue(0);
    selectedIndex = asInt(currentValue);
    // Built before the range check below, which needs the final item count: 1 to 3 gives "1", "2",
    // "3", and an end below the start gives an empty list.
    if (isNUmbers) {
        Items.clear();
        for (int n = startNum; n <= endNum; ++n) Items.push_back(NumberFormat::toString(n));
    }
    // A stored 7 in a list of 5 falls back to 0, and that is saved. The signed cast lets -1 (no
    // choice) pass unchanged.
    if (selectedIndex >= static_cast<int>(Items.size())) {
        selectedIndex = 0;
        currentValue = 0;
        saveValue();
    }
    updateVisual();
    language_ = onLanguageChange([this] { updateVisual(); });
    if (auto* button = node().getComponent<Button>()) click_ = listen(*button, button->onClick(), [this] { showSelector(); });
    if (execute_at_start && validIndex(selectedIndex)) {
        Onchange.invoke(selectedIndex);
        OnchangePassValue.invoke(Items[static_cast<std::size_t>(selectedIndex)]);
    }
}

void UI_ListBox::showSelector() {
    UI_ListBox_pop* pop = UI_ListBox_pop::get();
    if (!pop) return;
    UI_ListBox_pop::current_UI_ListBox_menu.reset();
    UI_ListBox_pop::current_UI_ListBox = Handle<UI_ListBox>(this);
    UI_ListBox_pop::translate = translate;
    pop->show();
}

void UI_ListBox::SetWIthoutTrigger(int index) {
    selectedIndex = index;
    currentValue = index;
    saveValue();
    updateVisual();
}

void UI_ListBox::set(int index) {
    // Stored and shown before the events fire, so handlers already see the new selectedIndex.
    SetWIthoutTrigger(index);
    Onchange.invoke(index);
    if (validIndex(index)) OnchangePassValue.invoke(Items[static_cast<std::size_t>(index)]);
}

void UI_ListBox::updateVisual() {
    UiText* text = selectedTex.get();
    if (!text) return;
    text->setText(validIndex(selectedIndex) ? Translator::getValueIfRefrence(Items[static_cast<std::size_t>(selectedIndex)])
                                            : std::string());
}

}  // namespace morvane
