/*
 * Switches the interaction mode and brings the interface in line with it. Every change goes
 * through setMode, which stores the mode, sets the gizmo and its panel, recolours the button
 * icons, renames the label and asks for a redraw. A language change rewrites only the label,
 * through a listener held from start to onDestroy.
 */
#include "core/Mode.h"

#include "core/RedrawRequest.h"
#include "core/Translator.h"
#include "platform/base/Log.h"
#include "platform/canvas/EventInterfaces.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/Node.h"

namespace morvane {
namespace {

// The icon is the button's second child.
constexpr std::size_t kIconChild = 1;

}  // namespace

Mode::Mode() { dis = this; }

Mode::~Mode() {
    if (dis == this) dis = nullptr;
}

void Mode::start() {
    // The buttons must be found before setMode, which recolours whatever btns holds.
    findButtons();
    setMode(0);
    languageListener_ = Translator::onChange([this] { showModeName(); });
    refreshPanel();
}

void Mode::onDestroy() {
    // The listener captures this component, so it must not outlive it; an id of 0 means none is
    // registered.
    if (languageListener_) Translator::removeOnChange(languageListener_);
    languageListener_ = 0;
}

void Mode::findButtons() {
    btns.clear();
    const Node* buttons = container.get();
    if (!buttons) return;
    for (std::size_t i = 0; i < buttons->childCount(); ++i)
        if (Node& child = buttons->child(i); child.getComponent<IPointerClickHandler>()) btns.emplace_back(&child);
}

void Mode::setMode(int index) {
    if (index < 0 || index >= kModeCount) {
        Log::error("no interaction mode " + std::to_string(index));
        return;
    }
    // The enum is static for tools to read, while the index picks the button and name; both change
    // together.
    CurrentMode = modes(index);
    CurrentModeindex = index;
    const bool transform = CurrentMode == modes::transform;
    if (gizmoSetActive) gizmoSetActive(transform);
    if (panel_gizmo) panel_gizmo->setActive(transform);
    recolourButtons();
    showModeName();
    RedrawRequest::render();
}

void Mode::setMode_(int index) {
    modeA = true;
    setMode(index);
}

void Mode::setMode_2(int index) { setMode(index); }

void Mode::recolourButtons() {
    if (!tintIcon) return;
    for (std::size_t i = 0; i < btns.size(); ++i) {
        Node* button = btns[i].get();
        // A button's place in btns is its mode number, so the clickable children must stand in
        // mode order: index 3 lights up for transform. A button with fewer than two children has
        // no icon and is skipped.
        if (button && button->childCount() > kIconChild) tintIcon(button->child(kIconChild), int(i) == CurrentModeindex);
    }
    refreshPanel();
}

void Mode::showModeName() {
    // modeNames is filled from outside and may be shorter than the number of modes; the size test
    // keeps the read in range.
    const std::string key = CurrentModeindex < int(modeNames.size()) ? modeNames[std::size_t(CurrentModeindex)] : "";
    if (UiText* label = modeText.get()) label->setText(Translator::getValue(key));
}

void Mode::refreshPanel() {
    // The panel two levels above the buttons' container.
    Node* buttons = container.get();
    Node* panel = buttons && buttons->parent() ? buttons->parent()->parent() : nullptr;
    if (panel && refreshLayout) refreshLayout(*panel);
}

}  // namespace morvane
