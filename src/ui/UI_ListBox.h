#pragma once
// The kit's drop-down list: shows the chosen item and persists its index. A tap opens the shared
// pop-up list with the items (some may be left out); choosing a row sets the index and fires
// Onchange with it and OnchangePassValue with the item's text as stored (untranslated).

#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"
#include "ui/UIComponent.h"

#include <string>
#include <vector>

namespace morvane {

class UiText;

class UI_ListBox final : public Cloneable<UI_ListBox>, public UIComponent {
public:
    UI_ListBox();

    /// Items are the numbers startNum..endNum.
    bool isNUmbers = false;
    int startNum = 0;
    int endNum = 0;
    /// The chosen item (-1 for none); the panel description's value is the default.
    int selectedIndex = 0;
    std::vector<std::string> Items;
    /// Indices left out of the pop-up.
    std::vector<int> disabledItems;
    UiEvent<int> Onchange;
    UiEvent<std::string> OnchangePassValue;
    bool execute_at_start = false;
    bool translate = true;
    Handle<UiText> selectedTex;

    /// Makes this list the pop-up's opener and opens the pop-up.
    void showSelector();
    /// Chooses `index`: stores it, shows it, fires Onchange and, for an index inside the list,
    /// OnchangePassValue.
    void set(int index);
    /// As set, without the events.
    void SetWIthoutTrigger(int index);
    /// Shows the chosen item, translated (nothing for an index outside the list).
    void updateVisual();

    bool validIndex(int index) const { return index >= 0 && index < static_cast<int>(Items.size()); }

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    Subscription language_;
    Subscription click_;
};

}  // namespace morvane
