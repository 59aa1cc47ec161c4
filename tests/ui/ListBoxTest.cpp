/*
 * Exercises list boxes and menu buttons that share one pop-up selector. The fixture builds the
 * pop-up by hand with a single template row, and makeList adds lists whose events are written to
 * log, so the tests can compare both the arguments and the order of events. A typical run sets up
 * a list, runs a frame for its start-up, opens the selector, and presses a row, which reports back
 * to the list or menu that opened it.
 */
#include "KitFixture.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/UiText.h"
#include "ui/UI_ListBox.h"
#include "ui/UI_ListBox_menu.h"
#include "ui/UI_ListBox_pop.h"
#include "ui/Ue_button.h"

#include <string>
#include <vector>

namespace morvane::test {
namespace {

class ListBoxes : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        // The static instance may still refer to the pop-up of an earlier test, so it is cleared
        // before a new one is built.
        UI_ListBox_pop::instance.reset();
        // The pop-up: list area (first child) > container > row template (caption, mark).
        RectTransform& popRect = box(canvasNode(), "Popup", {360, 640}, {720, 1280}, false);
        RectTransform& area = box(popRect.node(), "Area", {360, 900}, {400, 70});
        RectTransform& rows = box(area.node(), "Rows", {200, 35}, {400, 70}, false);
        RectTransform& row = box(rows.node(), "Row", {200, 35}, {400, 70});
        row.node().addComponent<Button>();
        // Order matters: the tests read the caption as child 0 of a row and the mark as child 1.
        box(row.node(), "Caption", {200, 35}, {300, 40}, false).node().addComponent<UiText>();
        box(row.node(), "Mark", {380, 35}, {20, 20});
        pop = &popRect.node().addComponent<UI_ListBox_pop>();
        pop->container = NodeHandle(&rows.node());
        popArea = &area;
        popRect.node().setActive(false);
    }

    // The id becomes part of the preference key, so two lists in one test need different ids.
    // Items and index are set before the first frame, when the list reads its stored choice.
    UI_ListBox& makeList(const std::string& id, std::vector<std::string> items, int selected = 0) {
        RectTransform& rect = box(canvasNode(), "List " + id, {360, 300}, {300, 56});
        rect.node().addComponent<Button>();
        auto& text = box(rect.node(), "Selected", {150, 28}, {280, 40}, false).node().addComponent<UiText>();
        auto& list = rect.node().addComponent<UI_ListBox>();
        list.Id = id;
        list.Items = std::move(items);
        list.selectedIndex = selected;
        list.selectedTex = Handle<UiText>(&text);
        list.Onchange.add([this](int i) { log.push_back("Onchange(" + std::to_string(i) + ")"); });
        list.OnchangePassValue.add([this](std::string v) { log.push_back("Pass(" + v + ")"); });
        return list;
    }

    std::vector<std::string> rowCaptions() {
        std::vector<std::string> out;
        for (const NodeHandle& row : pop->rows()) out.push_back(row->child(0).getComponent<UiText>()->text());
        return out;
    }
    // position counts the rows on show, not the items; the two differ once items are disabled.
    // at() throws if there is no such row.
    void chooseRow(std::size_t position) { pop->rows().at(position)->getComponent<Button>()->press(); }

    UI_ListBox_pop* pop = nullptr;
    RectTransform* popArea = nullptr;
    std::vector<std::string> log;
};

using Strings = std::vector<std::string>;

TEST_F(ListBoxes, StoredIndexBeyondTheItemsFallsBackToTheFirst) {
    // The stored 7 takes precedence over the preset index 2, but five items allow only 0 to 4. The
    // list falls back to 0, not to the preset, and writes that back.
    prefs->setInt("Component_1_quality_0", 7);
    UI_ListBox& list = makeList("quality", {"a", "b", "c", "d", "e"}, 2);
    frame();
    EXPECT_EQ(list.selectedIndex, 0);
    EXPECT_EQ(prefs->getInt("Component_1_quality_0", -1), 0);
    EXPECT_EQ(list.selectedTex->text(), "a");
    EXPECT_TRUE(log.empty()) << "execute_at_start is off";
}

TEST_F(ListBoxes, NumberedListStoresTheIndexNotTheNumber) {
    UI_ListBox& list = makeList("count", {});
    list.isNUmbers = true;
    // Both ends are included, so 2 to 6 makes five items. Row 3 then carries the number 5, and the
    // index 3 is what gets stored.
    list.startNum = 2;
    list.endNum = 6;
    list.execute_at_start = true;
    frame();
    EXPECT_EQ(list.Items, (Strings{"2", "3", "4", "5", "6"}));
    EXPECT_EQ(log, (Strings{"Onchange(0)", "Pass(2)"}));
    log.clear();
    tap(centerOf(*list.node().getComponent<RectTransform>()));
    ASSERT_TRUE(UI_ListBox_pop::isON);
    EXPECT_EQ(rowCaptions(), (Strings{"2", "3", "4", "5", "6"}));
    chooseRow(3);
    EXPECT_EQ(log, (Strings{"Onchange(3)", "Pass(5)"}));
    EXPECT_EQ(prefs->getInt("Component_1_count_0"), 3);
    EXPECT_FALSE(UI_ListBox_pop::isON);
    EXPECT_FALSE(pop->node().activeSelf());
    EXPECT_FALSE(UI_ListBox_pop::current_UI_ListBox) << "hiding clears the opener";
}

TEST_F(ListBoxes, DisabledItemsAreSkippedAndRowsKeepTheirIndex) {
    UI_ListBox& list = makeList("lang", {"@en", "fr", "ru", "pt"}, 2);
    // Only item 1, fr, is hidden. The rows 0, 1 and 2 stand for the items 0, 2 and 3, so the
    // selected item 2 is marked on row 1, and choosing row 2 reports index 3.
    list.disabledItems = {1, 1, 9};
    frame();
    list.showSelector();
    EXPECT_EQ(rowCaptions(), (Strings{"en", "ru", "pt"})) << "keys are shown translated";
    const std::vector<NodeHandle> rows = pop->rows();
    EXPECT_FALSE(rows[0]->child(1).activeSelf());
    EXPECT_TRUE(rows[1]->child(1).activeSelf()) << "the chosen row is marked";
    // Three rows of 70 give 210. Subtracting the number of disabled entries from the four items
    // would leave room for just one row.
    EXPECT_FLOAT_EQ(popArea->rect().height, 3 * 70.0f) << "repeated and out-of-range disabled entries take no row";
    chooseRow(2);
    EXPECT_EQ(list.selectedIndex, 3);
    EXPECT_EQ(log, (Strings{"Onchange(3)", "Pass(pt)"}));
}

TEST_F(ListBoxes, ListAreaHeightIsClamped) {
    std::vector<std::string> many(20, "x");
    UI_ListBox& list = makeList("many", many);
    UI_ListBox& none = makeList("none", {});
    frame();
    list.showSelector();
    // Twenty rows would need 1400, so the height stops at 840, which is twelve rows. An empty list
    // still keeps the height of one row.
    EXPECT_FLOAT_EQ(popArea->rect().height, 840.0f);
    none.showSelector();
    EXPECT_FLOAT_EQ(popArea->rect().height, 70.0f);
    EXPECT_TRUE(pop->rows().empty()) << "reopening rebuilds the rows";
}

TEST_F(ListBoxes, SetOutsideTheListShowsNothingAndPassesNothing) {
    UI_ListBox& list = makeList("l", {"a", "b"});
    frame();
    // The index is passed on unchecked through Onchange, but there is no item text, so
    // OnchangePassValue stays silent. SetWIthoutTrigger changes the shown text and leaves the log
    // at two entries.
    list.set(-1);
    EXPECT_EQ(list.selectedTex->text(), "");
    list.set(5);
    EXPECT_EQ(log, (Strings{"Onchange(-1)", "Onchange(5)"}));
    list.SetWIthoutTrigger(1);
    EXPECT_EQ(list.selectedTex->text(), "b");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ListBoxes, MenuFiresIndexEventsThenTheItemEvent) {
    RectTransform& rect = box(canvasNode(), "Menu", {100, 100}, {64, 64});
    auto& kit = rect.node().addComponent<Ue_button>();
    int earlierClicks = 0;
    kit.onClick.add([&] { ++earlierClicks; });
    // The menu is added after the click listener, so the count of 0 below shows that it replaces
    // listeners that were already there.
    auto& menu = rect.node().addComponent<UI_ListBox_menu>();
    menu.Items = {"Rename", "Duplicate", "Delete"};
    menu.title = "@object";
    menu.id = 42;
    // Three items but only two events, so that index 2 has no event of its own.
    menu.Events.resize(2);
    menu.Events[0].add([this] { log.push_back("rename"); });
    menu.Events[1].add([this] { log.push_back("duplicate"); });
    menu.Onchange.add([this](int i) { log.push_back("Onchange(" + std::to_string(i) + ")"); });
    menu.OnchangeWithId.add([this](int id, int i) { log.push_back("WithId(" + std::to_string(id) + "," + std::to_string(i) + ")"); });
    menu.OnchangeWithObject.add([this](ObjectsManager::Objects* o, int i) {
        log.push_back(std::string("WithObject(") + (o ? "obj" : "none") + "," + std::to_string(i) + ")");
    });
    frame();
    tap({100, 100});
    EXPECT_EQ(earlierClicks, 0) << "the kit button's earlier click event is replaced";
    ASSERT_TRUE(UI_ListBox_pop::isON);
    for (const NodeHandle& row : pop->rows()) EXPECT_FALSE(row->child(1).activeSelf()) << "a menu marks no row";
    chooseRow(1);
    // The general events come first and the item's own event last. No object was assigned, so the
    // object event passes null.
    EXPECT_EQ(log, (Strings{"Onchange(1)", "WithId(42,1)", "WithObject(none,1)", "duplicate"}));
    log.clear();
    // Calling set directly fires the same chain without opening the pop-up.
    menu.set(2);
    EXPECT_EQ(log, (Strings{"Onchange(2)", "WithId(42,2)", "WithObject(none,2)"})) << "no event for the third item";
}

}  // namespace
}  // namespace morvane::test
