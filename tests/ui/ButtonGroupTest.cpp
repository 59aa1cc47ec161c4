/*
 * Tests Ue_button_group on a canvas: how stored and default selections are applied, how clicks are
 * held to the limits, and how the outcome reaches events, preferences, marks and linked nodes.
 * makeGroup builds the nodes and items and connects three events to one log. The tests then set
 * options on the returned group and call frame(), which builds the rows, before they click. The
 * log thus shows which events fired and in what order.
 */
#include "KitFixture.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/UiText.h"
#include "ui/GlobalColors.h"
#include "ui/Ue_button_group.h"

#include <string>
#include <vector>

namespace morvane::test {
namespace {

class ButtonGroups : public KitFixture {
protected:
    // A group whose container holds the row template: mark area > mark, caption, icon holder.
    Ue_button_group& makeGroup(const std::string& id, std::vector<std::string> names, std::vector<bool> selected = {}) {
        RectTransform& rect = box(canvasNode(), "Group " + id, {360, 640}, {600, 64}, false);
        RectTransform& rows = box(rect.node(), "Rows", {300, 32}, {600, 64}, false);
        RectTransform& row = box(rows.node(), "Row", {50, 32}, {100, 64});
        row.node().addComponent<Button>();
        Node& markArea = box(row.node(), "MarkArea", {10, 32}, {20, 20}).node();
        box(markArea, "Mark", {10, 10}, {12, 12});
        box(row.node(), "Caption", {60, 32}, {80, 40}, false).node().addComponent<UiText>();
        box(row.node(), "Icons", {90, 32}, {20, 20}, false);
        auto& group = rect.node().addComponent<Ue_button_group>();
        group.Id = id;
        // The container has to be set before the first frame, when the rows are made from the
        // template inside it.
        group.container = NodeHandle(&rows.node());
        for (std::size_t i = 0; i < names.size(); ++i)
            group.items.emplace_back(names[i], i < selected.size() && selected[i]);
        // Writes one digit per item, so three items with the first and last selected give
        // Onchange(101).
        group.Onchange.add([this](const std::vector<Ue_button_group::Item>& items) {
            std::string text;
            for (const auto& item : items) text += item.selected ? '1' : '0';
            log.push_back("Onchange(" + text + ")");
        });
        group.OnchangeSingle.add([this](int i) { log.push_back("Single(" + std::to_string(i) + ")"); });
        group.onClick.add([this](int i) { log.push_back("click(" + std::to_string(i) + ")"); });
        return group;
    }
    // Rows exist only after a frame has run; before that, at() throws.
    void click(Ue_button_group& group, std::size_t index) { group.buttons.at(index)->button->getComponent<Button>()->press(); }
    bool markShown(const Ue_button_group& group, std::size_t index) { return group.buttons.at(index)->toggle_on->activeSelf(); }

    std::vector<std::string> log;
};

using Strings = std::vector<std::string>;

// The stored text overrides as many items as it has entries. Defaults of 0, 1, 1 with "1,0" stored
// become 1, 0, 1: the third item keeps its default.
TEST_F(ButtonGroups, StoredSelectionShorterThanTheItemsLeavesTheRest) {
    prefs->setString("Component_3_modes_0", "1,0");
    Ue_button_group& group = makeGroup("modes", {"a", "b", "c"}, {false, true, true});
    frame();
    EXPECT_TRUE(group.items[0].selected);
    EXPECT_FALSE(group.items[1].selected);
    EXPECT_TRUE(group.items[2].selected);
    EXPECT_EQ(group.default_selections, "1,0");
    EXPECT_EQ(log, Strings{"Onchange(101)"}) << "a multiple-choice group fires no single event";
    ASSERT_EQ(group.buttons.size(), 3u);
    EXPECT_TRUE(markShown(group, 0));
    EXPECT_FALSE(markShown(group, 1));
    EXPECT_EQ(group.buttons[1]->text_text->text(), "b");
}

// The order of events differs: at the start Onchange comes before Single, on a click Single comes
// first. Clicking the selected item again clears it and fires Onchange alone, as there is no
// chosen index to report.
TEST_F(ButtonGroups, SingleSelectionClickOrder) {
    Ue_button_group& group = makeGroup("tabs", {"a", "b", "c"}, {true, false, false});
    group.single_selection = true;
    frame();
    EXPECT_EQ(log, (Strings{"Onchange(100)", "Single(0)"}));
    log.clear();
    click(group, 2);
    EXPECT_EQ(log, (Strings{"Single(2)", "Onchange(001)"}));
    EXPECT_EQ(prefs->getString("Component_3_tabs_0"), "0,0,1");
    EXPECT_FALSE(markShown(group, 0));
    EXPECT_TRUE(markShown(group, 2));
    log.clear();
    click(group, 2);
    EXPECT_EQ(log, Strings{"Onchange(000)"}) << "the default minimum of 0 lets the last one go";
}

// When b is clicked, a is still selected and already fills the maximum of 1. The choice must pass
// all the same, since it replaces a and does not add to it.
TEST_F(ButtonGroups, SingleSelectionWithAMaximumOfOneStillSwitches) {
    Ue_button_group& group = makeGroup("one", {"a", "b"}, {true, false});
    group.single_selection = true;
    group.maximum_selcted = 1;
    frame();
    click(group, 1);
    EXPECT_FALSE(group.items[0].selected);
    EXPECT_TRUE(group.items[1].selected) << "the other item's count no longer refuses the choice";
    EXPECT_EQ(prefs->getString("Component_3_one_0"), "0,1");
}

TEST_F(ButtonGroups, LimitsRefuseChanges) {
    Ue_button_group& group = makeGroup("limits", {"a", "b", "c"}, {true, false, false});
    group.minimum_selected = 1;
    group.maximum_selcted = 2;
    // Without events at the start, an empty log after the first click shows that the refused click
    // fired none.
    group.dontInvokeAtStart = true;
    frame();
    EXPECT_TRUE(log.empty());
    // Clearing a would leave none selected, below the minimum of 1. Next, b brings the count to 2,
    // and c is refused by the maximum.
    click(group, 0);
    EXPECT_TRUE(group.items[0].selected) << "the minimum keeps the only selected item";
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(prefs->hasKey("Component_3_limits_0")) << "a refused click stores nothing";
    click(group, 1);
    click(group, 2);
    EXPECT_EQ(group.gettSelections(), "1,1,0") << "the maximum refuses a third";
    // Limits are read at each click, so a change takes effect without building the rows again.
    group.minimum_selected = -1;
    click(group, 0);
    click(group, 1);
    EXPECT_EQ(group.number_of_selected(), 0) << "a negative minimum allows none";
}

// A maximum of 0 refuses every selection, yet the click still fires both the item's own onClick
// and the group's with its index. Onchange stays silent because no selection changed.
TEST_F(ButtonGroups, ActionButtonsFireEvenWhenTheLimitRefuses) {
    Ue_button_group& group = makeGroup("actions", {"undo", "redo"});
    group.is_buttons = true;
    group.maximum_selcted = 0;
    group.dontInvokeAtStart = true;
    int undo = 0;
    group.items[0].onClick.add([&] { ++undo; });
    frame();
    EXPECT_FALSE(group.buttons[0]->toggle->activeSelf()) << "action buttons have no mark area";
    click(group, 0);
    EXPECT_EQ(undo, 1);
    EXPECT_EQ(log, Strings{"click(0)"});
    EXPECT_FALSE(group.items[0].selected);
}

// Works on a copy of the items and hands it over whole. A disabled row is dimmed to half alpha and
// neither reacts nor catches raycasts, while the mark of the newly selected row appears without
// another frame.
TEST_F(ButtonGroups, SetItemesRestylesBuiltRows) {
    Ue_button_group& group = makeGroup("grey", {"a", "b"});
    frame();
    std::vector<Ue_button_group::Item> items = group.items;
    items[1].disabled = true;
    items[0].selected = true;
    group.setItemes(items);
    auto* groupOfRow = group.buttons[1]->button->getComponent<CanvasGroup>();
    ASSERT_TRUE(groupOfRow);
    EXPECT_EQ(groupOfRow->alpha(), 0.5f);
    EXPECT_FALSE(groupOfRow->interactable());
    EXPECT_FALSE(groupOfRow->blocksRaycasts());
    EXPECT_TRUE(markShown(group, 0));
    EXPECT_EQ(group.buttons.size(), 2u) << "setItemes builds no rows";
}

// The linked section is active only while its item is selected, and the state image switches
// between two theme colours with it. Nothing is selected at first, so the section starts hidden.
TEST_F(ButtonGroups, SectionsFollowTheSelectionAndStateImagesTheTheme) {
    Node& section = box(canvasNode(), "Section", {360, 300}, {400, 200}).node();
    auto& stateImage = *box(canvasNode(), "State", {100, 100}, {20, 20}).node().getComponent<UiImage>();
    Ue_button_group& group = makeGroup("sec", {"a", "b"});
    group.single_selection = true;
    group.items[1].container_if_selected_enabled = NodeHandle(&section);
    group.items[1].image_state = Handle<Graphic>(&stateImage);
    frame();
    EXPECT_FALSE(section.activeSelf());
    click(group, 1);
    EXPECT_TRUE(section.activeSelf());
    EXPECT_EQ(stateImage.color(), GlobalColors::current().Secondary_light);
    // Moves the choice from b to a, which must update the section and image just as a click does.
    group.toggle_single_selection_two_items();
    EXPECT_TRUE(group.items[0].selected);
    EXPECT_FALSE(section.activeSelf());
    EXPECT_EQ(stateImage.color(), GlobalColors::current().PrimaryTextColor);
}

}  // namespace
}  // namespace morvane::test
