/*
 * Answers whether some surface should keep popups open, testing the built-in ones first and then
 * the registered callbacks until one says yes. Both lists draw ids from one counter, so an id
 * names at most one entry across the two and remove needs no hint of its kind. The list is copied
 * before its callbacks run.
 */
#include "ui/PopupGuards.h"

#include "core/Message.h"
#include "core/WaitingScreen.h"
#include "ui/DesktopInputDialog.h"
#include "ui/UI_ListBox_pop.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace morvane {

namespace {

struct Registry {
    ListenerId next = 1;
    std::vector<std::pair<ListenerId, std::function<bool()>>> modal;
    std::vector<std::pair<ListenerId, std::function<bool(const Node&)>>> ordinary;
};

// The function-local static is built on first use, so a registration made during static
// initialization elsewhere still finds it ready.
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

ListenerId PopupGuards::addModal(std::function<bool()> isUp) {
    const ListenerId id = registry().next++;
    registry().modal.emplace_back(id, std::move(isUp));
    return id;
}

ListenerId PopupGuards::addOrdinary(std::function<bool(const Node& popup)> holds) {
    const ListenerId id = registry().next++;
    registry().ordinary.emplace_back(id, std::move(holds));
    return id;
}

void PopupGuards::remove(ListenerId id) {
    std::erase_if(registry().modal, [id](const auto& entry) { return entry.first == id; });
    std::erase_if(registry().ordinary, [id](const auto& entry) { return entry.first == id; });
}

// The counter is not rewound, so an id handed out before the reset cannot remove an entry added
// after it.
void PopupGuards::reset() {
    registry().modal.clear();
    registry().ordinary.clear();
}

bool PopupGuards::modalUp() {
    if (Message::instance() || WaitingScreen::isOn() || DesktopInputDialog::isOn()) return true;
    const auto modal = registry().modal;  // a check may register or remove
    return std::any_of(modal.begin(), modal.end(), [](const auto& entry) { return entry.second(); });
}

bool PopupGuards::ordinaryHolds(const Node& popup) {
    if (UI_ListBox_pop::isON) return true;
    const auto ordinary = registry().ordinary;
    return std::any_of(ordinary.begin(), ordinary.end(), [&popup](const auto& entry) { return entry.second(popup); });
}

}  // namespace morvane
