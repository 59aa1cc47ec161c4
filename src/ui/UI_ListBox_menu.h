#pragma once
// An action menu: a tap (or a long press, on a control that has one) opens the shared pop-up
// list; the chosen row fires the index events, tagged with the menu's number id or scene object,
// and the row's own event. It stores nothing.

#include "core/ObjectsManager.h"
#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "ui/Subscription.h"

#include <string>
#include <vector>

namespace morvane {

class UI_ListBox_menu final : public Cloneable<UI_ListBox_menu> {
public:
    int id = 0;
    /// Passed with OnchangeWithObject; not owned.
    ObjectsManager::Objects* object_ = nullptr;
    bool translate = true;
    std::vector<std::string> Items;
    /// The pop-up's title.
    std::string title;
    UiEvent<int> Onchange;
    UiEvent<int, int> OnchangeWithId;
    UiEvent<ObjectsManager::Objects*, int> OnchangeWithObject;
    /// One event per item; items past the end have none.
    std::vector<UiEvent<>> Events;
    std::vector<int> disabledItems;

    void showSelector();
    /// Fires Onchange, OnchangeWithId and OnchangeWithObject with `index`, then the item's event.
    void set(int index);

protected:
    void start() override;

private:
    Subscription open_;
};

}  // namespace morvane
