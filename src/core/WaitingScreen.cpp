/*
 * Keeps one static list of callers that want the overlay up and shows the label of the last one.
 * Showing, holding, renaming and releasing each edit the list and then call refresh(), which
 * copies the result to the overlay node. The list exists without an overlay, so the busy flag
 * works before one wakes, and awake() catches up.
 */
#include "core/WaitingScreen.h"

#include "core/WaitingScreenLabel.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <vector>

namespace morvane {

namespace {

struct Caller {
    std::uint64_t id;  // 0: the show()/hide() caller
    std::string label;
};

struct Callers {
    std::vector<Caller> list;  // most recent last
    std::uint64_t lastId = 0;
    std::string shown;
};

Callers& callers() {
    static Callers c;
    return c;
}

/// Puts caller `id` last with a new label.
void raise(std::uint64_t id, std::string label) {
    auto& list = callers().list;
    // Removing the old entry first keeps one entry per id, so a single hide() is enough after
    // several shows, and moves a repeated show() to the end.
    std::erase_if(list, [id](const Caller& c) { return c.id == id; });
    list.push_back({id, std::move(label)});
}

void drop(std::uint64_t id) {
    std::erase_if(callers().list, [id](const Caller& c) { return c.id == id; });
}

}  // namespace

WaitingScreen::Hold& WaitingScreen::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        // Must run before id_ is overwritten; otherwise the old caller's entry would stay in the
        // list and keep the overlay up.
        release();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void WaitingScreen::Hold::setText(std::string_view opname) {
    if (id_ == 0) return;
    auto& list = callers().list;
    for (Caller& c : list)
        if (c.id == id_) c.label = waitingScreenLabel(opname);
    refresh();
}

void WaitingScreen::Hold::release() {
    if (id_ == 0) return;
    drop(id_);
    id_ = 0;
    refresh();
}

void WaitingScreen::show(std::string_view opname, bool, bool) {
    raise(0, waitingScreenLabel(opname));
    refresh();
}

void WaitingScreen::hide() {
    drop(0);
    refresh();
}

WaitingScreen::Hold WaitingScreen::hold(std::string_view opname) {
    // Counts up before use, so holds start at 1 and never take the 0 of show().
    const std::uint64_t id = ++callers().lastId;
    raise(id, waitingScreenLabel(opname));
    refresh();
    return Hold(id);
}

bool WaitingScreen::isOn() { return !callers().list.empty(); }

const std::string& WaitingScreen::label() { return callers().shown; }

void WaitingScreen::refresh() {
    Callers& c = callers();
    // After hold("save") and show("load") the label reads "Load..."; hide() removes the last entry
    // and "Save..." returns, if neither name is translated.
    c.shown = c.list.empty() ? std::string() : c.list.back().label;
    if (!instance_) return;
    if (UiText* label = instance_->text.get()) label->setText(c.shown);
    instance_->node().setActive(isOn());
}

void WaitingScreen::awake() {
    instance_ = this;
    refresh();
}

void WaitingScreen::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace morvane
