/*
 * Shows one shared list on behalf of whichever widget opened it. The opener registers itself in
 * one of the two static handles and calls show, which fills and places the rows; a row's click
 * runs choose, which passes the index to the opener's set and then closes. Hiding the pop-up
 * forgets the opener, so each opening has to register again before show.
 */
#include "ui/UI_ListBox_pop.h"

#include "core/Translator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiScreen.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/UI_ListBox.h"
#include "ui/UI_ListBox_menu.h"
#include "ui/ScreenFit.h"
#include "ui/UiListen.h"
#include "ui/uiCanvas.h"

#include <algorithm>

namespace morvane {

UI_ListBox_pop* UI_ListBox_pop::get() {
    if (UI_ListBox_pop* pop = instance.get()) return pop;
    // The search includes inactive nodes because a pop-up that starts hidden may not have
    // registered itself through awake yet. The result is kept for the next call.
    for (const auto& root : Scene::roots())
        if (auto* pop = root->getComponentInChildren<UI_ListBox_pop>(true)) {
            instance = Handle<UI_ListBox_pop>(pop);
            return pop;
        }
    return nullptr;
}

void UI_ListBox_pop::remapReferences(const CloneMap& map) {
    map.remap(item);
    map.remap(container);
    map.remap(titleTxt);
}

void UI_ListBox_pop::awake() { instance = Handle<UI_ListBox_pop>(this); }

// Runs however the pop-up gets hidden, so a stale opener does not stay registered when something
// other than close hides it.
void UI_ListBox_pop::onDisable() { forgetOpener(); }

void UI_ListBox_pop::forgetOpener() {
    isON = false;
    current_UI_ListBox.reset();
    current_UI_ListBox_menu.reset();
}

void UI_ListBox_pop::close() {
    node().setActive(false);
    forgetOpener();  // also when it was hidden already
}

std::vector<NodeHandle> UI_ListBox_pop::rows() const {
    std::vector<NodeHandle> out;
    // Starts at 1 because child 0 is the template, not a row.
    if (const Node* rowsParent = container.get())
        for (std::size_t i = 1; i < rowsParent->childCount(); ++i) out.emplace_back(&rowsParent->child(i));
    return out;
}

void UI_ListBox_pop::show() {
    UI_ListBox* list = current_UI_ListBox.get();
    // A list takes precedence when both handles are set, as in choose, so the rows shown and the
    // widget that receives the choice agree.
    UI_ListBox_menu* menu = list ? nullptr : current_UI_ListBox_menu.get();
    isON = true;
    if (UiText* text = titleTxt.get()) text->setText(menu ? Translator::getValueIfRefrence(title) : "Select");

    Node* rowsParent = container.get();
    if (rowsParent && rowsParent->childCount() > 0) item = NodeHandle(&rowsParent->child(0));
    // The template stays hidden so that it does not appear as an extra row; each copy is switched
    // on after it is made.
    if (Node* row = item.get()) row->setActive(false);
    node().setActive(true);

    if (list) buildRows(list->Items, list->disabledItems, list->selectedIndex, true);
    else if (menu) buildRows(menu->Items, menu->disabledItems, -1, false);
    else buildRows({}, {}, -1, false);
}

// Rows keep the item's original index, not their position on screen: with three items and index 1
// disabled, two rows appear and the second one chooses 2. A selected value of -1 matches no row.
void UI_ListBox_pop::buildRows(const std::vector<std::string>& items, const std::vector<int>& disabled, int selected,
                               bool markSelected) {
    Node* rowsParent = container.get();
    int visible = 0;
    // Counts the rows that will be shown, since the height must leave out disabled items. Placing
    // comes before the early returns, so the area is sized even when no rows can be built.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (std::find(disabled.begin(), disabled.end(), static_cast<int>(i)) == disabled.end()) ++visible;
    place(visible);

    // The old click subscriptions go before the buttons they belong to are destroyed.
    rowClicks_.clear();
    if (!rowsParent) return;
    // Walks backwards so that a removal cannot shift children still to be visited. With 4 children
    // c takes 3, 2, 1 and stops, leaving the template at 0; with none the loop does not run.
    for (std::size_t c = rowsParent->childCount(); c-- > 1;) rowsParent->child(c).destroy();
    Node* rowTemplate = item.get();
    if (!rowTemplate) return;

    for (std::size_t i = 0; i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        if (std::find(disabled.begin(), disabled.end(), index) != disabled.end()) continue;
        Node& row = Node::instantiate(*rowTemplate, rowsParent);
        row.setActive(true);
        if (row.childCount() > 0)
            if (auto* caption = row.child(0).getComponent<UiText>()) caption->setText(Translator::getValueIfRefrence(items[i]));
        if (row.childCount() > 1) row.child(1).setActive(markSelected && index == selected);
        if (auto* button = row.getComponent<Button>())
            rowClicks_.push_back(listen(*button, button->onClick(), [this, index] { choose(index); }));
    }
}

void UI_ListBox_pop::place(int visibleRows) {
    if (node().childCount() == 0) return;
    auto* area = node().child(0).getComponent<RectTransform>();
    if (!area) return;
    // At 70 per row, 3 rows give 210 and 20 rows are held at 840; an empty list still gets the
    // height of one row.
    area->setSizeWithCurrentAnchors(Axis::Vertical,
                                    std::clamp(static_cast<float>(visibleRows) * rowHeight, rowHeight, maxHeight));
    if (UI_ListBox* list = current_UI_ListBox.get()) {
        // Hang the list from the drop-down: at its left edge, half its height below its centre.
        if (auto* listRect = list->node().getComponent<RectTransform>()) {
            // Corners 0 and 2 are diagonal opposites, so their differences are the width and
            // height in world units. With width 200, pivot 0.5 and x at 300, the area goes to x =
            // 200.
            const auto corners = listRect->worldCorners();
            const float width = corners[2].x - corners[0].x;
            const float height = corners[2].y - corners[0].y;
            const Vector3 at = listRect->transform().position();
            area->transform().setPosition({at.x - width * listRect->pivot().x, at.y - 0.5f * height, 0.0f});
        }
    } else {
        // A menu has no fixed place to hang from, so it opens at pointer 0, or at the middle of
        // the screen without one. Dividing by the canvas scale turns pixels into canvas units: 540
        // pixels at scale 2 become 270.
        const EventSystem* events = EventSystem::current();
        const PointerEventData* pointer = events ? events->pointerData(0) : nullptr;
        const Vector2 position = pointer ? pointer->position : UiScreen::size() * 0.5f;
        const Canvas* main = uiCanvas::dis();
        area->setAnchoredPosition(position / (main ? main->scaleFactor() : 1.0f));
    }
    // Opened near an edge (a row's menu at the right, a list low on the screen) it stays whole.
    fitOnScreen(*area);
}

void UI_ListBox_pop::choose(int index) {
    if (UI_ListBox* list = current_UI_ListBox.get()) list->set(index);
    else if (UI_ListBox_menu* menu = current_UI_ListBox_menu.get()) menu->set(index);
    // Closing comes last because it clears the handles read above. It also happens when the opener
    // no longer exists.
    close();
}

}  // namespace morvane
