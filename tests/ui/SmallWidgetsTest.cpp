/*
 * Exercises small interface parts one at a time: text rows, choice marks, section states, image
 * slots, a header pin, press ripples, scroll fades and layout refreshes. Each test builds the
 * nodes a part needs, links them through the part's public handles, and then drives it by frames,
 * by simulated presses or by calling its methods directly. Many effects arrive a frame later than
 * the call, so the number of frame() calls between steps is part of what is checked. Static
 * callbacks are cleared again at the end of the tests that set them.
 */
#include "KitFixture.h"

#include "core/RedrawRequest.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/ContentSizeFitter.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/UiText.h"
#include "platform/canvas/VerticalLayoutGroup.h"
#include <cmath>
#include "ui/ChoiceMark.h"
#include "ui/GlobalColors.h"
#include "ui/Ue_ImageBox.h"
#include "ui/Ue_button.h"
#include "ui/Ue_components.h"
#include "ui/Ue_header_buttons.h"
#include "ui/Ue_ripple.h"
#include "ui/Ue_ripple_circle.h"
#include "ui/Ue_scrollIndicator_fade.h"
#include "ui/Ue_state.h"
#include "ui/Ue_textview.h"

namespace morvane::test {
namespace {

using SmallWidgets = KitFixture;

TEST_F(SmallWidgets, TextViewTranslatesKeysAndShowsPlainText) {
    RectTransform& row = box(canvasNode(), "Row", {360, 640}, {400, 56}, false);
    auto& title = box(row.node(), "Title", {0, 0}, {200, 40}, false).node().addComponent<UiText>();
    auto& value = box(row.node(), "Value", {0, 0}, {200, 40}, false).node().addComponent<UiText>();
    auto& view = row.node().addComponent<Ue_textview>();
    view.title = "Vertices";
    view.text_title = Handle<UiText>(&title);
    view.text_value = Handle<UiText>(&value);
    frame();
    // The leading "@" marks a translation key and is dropped when the key itself is shown. Text
    // without it appears unchanged.
    view.setValue("@cancel");
    EXPECT_EQ(value.text(), "cancel") << "a key without a translator shows as itself";
    EXPECT_EQ(title.text(), "Vertices");
    view.setValue("12.3K");
    EXPECT_EQ(value.text(), "12.3K");
}

// A row of swatches: the one pressed last shows its mark; a child that is no button (a caption)
// neither counts nor changes.
TEST_F(SmallWidgets, ChoiceMarkShowsTheMarkOfTheButtonPressedLast) {
    RectTransform& row = box(canvasNode(), "Swatches", {360, 640}, {400, 56}, false);
    Node& caption = box(row.node(), "Caption", {0, 0}, {80, 40}, false).node();
    // The caption gets a mark of the same name as the swatches have, so the test can tell whether
    // marks are matched by name alone or only under buttons.
    Node& captionMark = box(caption, ChoiceMark::kMarkName, {0, 0}, {8, 8}, false).node();
    std::vector<Ue_button*> swatches;
    std::vector<Node*> marks;
    for (int i = 0; i < 3; ++i) {
        Node& swatch = box(row.node(), "Swatch" + std::to_string(i), {0, 0}, {48, 48}, false).node();
        swatches.push_back(&swatch.addComponent<Ue_button>());
        marks.push_back(&box(swatch, ChoiceMark::kMarkName, {0, 0}, {56, 56}, false).node());
    }
    ChoiceMark& choice = row.node().addComponent<ChoiceMark>();
    frame();
    // Reads the marks afresh on each call, in swatch order, so one comparison covers both the mark
    // that should show and those that should not.
    const auto shown = [&] {
        std::vector<bool> out;
        for (Node* mark : marks) out.push_back(mark->activeSelf());
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << "nothing chosen yet";
    swatches[2]->onClick.invoke();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    // Swatches are counted from 0 among the buttons. The caption is the row's first child, so
    // counting it would make this 3.
    EXPECT_EQ(choice.selected, 2);
    swatches[0]->onClick.invoke();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(captionMark.activeSelf()) << "not a button: left alone";
}

TEST_F(SmallWidgets, StateGreysASectionButStillCatchesPresses) {
    Node& section = box(canvasNode(), "Section").node();
    auto& state = section.addComponent<Ue_state>();
    // Called before any frame has run, so the canvas group has to be there by the time this call
    // returns.
    state.setState(false);
    auto* group = section.getComponent<CanvasGroup>();
    ASSERT_TRUE(group) << "set-up adds a canvas group";
    EXPECT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(group->interactable());
    // Raycasts stay blocked while interaction is off: a press on the greyed section ends there and
    // does not reach what lies behind it.
    EXPECT_TRUE(group->blocksRaycasts());
    frame();
    state.setState(true);
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(SmallWidgets, ImageSlotPicksOnlyWhenItShould) {
    int picks = 0;
    // The picker is a static member shared by all slots, and this one refers to a local counter.
    // It has to be cleared before the test returns, or a later pick would write to a variable that
    // is gone.
    Ue_ImageBox::imagePicker = [&](Ue_ImageBox::PickResult) { ++picks; };
    RectTransform& slot = box(canvasNode(), "Slot", {360, 640}, {128, 128}, false);
    auto& raw = slot.node().addComponent<RawImage>();
    Node& icon = box(slot.node(), "Icon", {64, 64}, {48, 48}).node();
    auto& box_ = slot.node().addComponent<Ue_ImageBox>();
    box_.rawImage = Handle<RawImage>(&raw);
    box_.icon_image = NodeHandle(&icon);
    box_.pick_image_when_null = true;
    int changes = 0;
    box_.onChange.add([&] { ++changes; });
    frame();
    EXPECT_EQ(changes, 0) << "the first redraw waits a frame";
    frame();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(icon.activeSelf());
    // With no texture the icon takes the place of the image, whose component is switched off.
    EXPECT_FALSE(raw.enabled());

    box_.clicked();
    EXPECT_EQ(picks, 1) << "no texture: a tap picks";
    // Both reasons for picking are now off, so the next tap must leave the count at 1.
    box_.pick_image_when_null = false;
    box_.pick_image_on_click = false;
    box_.clicked();
    EXPECT_EQ(picks, 1);
    Ue_ImageBox::imagePicker = nullptr;
}

TEST_F(SmallWidgets, ImageSlotOverTheViewAsksForARedraw) {
    int redraws = 0;
    // The handler is global and refers to a local counter, so it is removed again at the end.
    RedrawRequest::setHandler([&] { ++redraws; });
    auto& slot = box(canvasNode(), "Slot").node().addComponent<Ue_ImageBox>();
    slot.is_in_cameraview = true;
    // Setting a null texture counts as a change too. The request goes out during the call itself,
    // with no frame in between.
    slot.setTexture(nullptr);
    EXPECT_EQ(redraws, 1);
    RedrawRequest::setHandler(nullptr);
}

TEST_F(SmallWidgets, HeaderPinTurnsAutoHideOff) {
    Node& menu = box(canvasNode(), "Menu").node();
    auto& autoHide = menu.addComponent<CanvasGroup>();
    auto& pin = *box(menu, "Pin", {0, 0}, {48, 48}).node().getComponent<UiImage>();
    auto& header = menu.addComponent<Ue_header_buttons>();
    // The handle takes any Component, and the pin works through its enabled flag. A CanvasGroup is
    // enough here to see that flag go off and come back.
    header.menu_events = Handle<Component>(&autoHide);
    header.image_pin = Handle<Graphic>(&pin);
    frame();
    EXPECT_EQ(pin.color(), Color::white);
    header.pin_menu();
    EXPECT_TRUE(header.pinned);
    EXPECT_FALSE(autoHide.enabled());
    EXPECT_EQ(pin.color(), GlobalColors::current().Secondary_light);
    header.pin_menu();
    EXPECT_TRUE(autoHide.enabled());
}

TEST_F(SmallWidgets, RippleCoversTheButtonAndFadesAfterTheRelease) {
    RectTransform& button = box(canvasNode(), "Wide", {360, 640}, {400, 80});
    // The template never runs: it is hidden before it gets its components.
    Node& circleTemplate = box(canvasNode(), "Circle", {0, 0}, {10, 10}, false).node();
    circleTemplate.setActive(false);
    circleTemplate.addComponent<UiImage>().setRaycastTarget(false);
    auto& templateCircle = circleTemplate.addComponent<Ue_ripple_circle>();
    // Short times for growing (0.2) and for fading (0.3), so that the frame loops below last long
    // enough for both.
    templateCircle.duration = 0.2f;
    templateCircle.duration2 = 0.3f;
    auto& ripple = button.node().addComponent<Ue_ripple>();
    ripple.ripple = NodeHandle(&circleTemplate);
    // The button spans 160 to 560 across and 600 to 680 up, so this point is 5 units in from each
    // of the two edges.
    const Vector2 corner{165, 605};  // near the lower-left corner
    press(corner);
    ASSERT_TRUE(ripple.currentRipple);
    // The reference is good for as long as the circle lives. After the last loop the circle has
    // destroyed itself, so the final check goes through the ripple's handle instead.
    Ue_ripple_circle& circle = *ripple.currentRipple;
    for (int i = 0; i < 30; ++i) frame();
    auto* rect = circle.node().getComponent<RectTransform>();
    // Phase 1 is where a fully grown circle waits. It is still there at full opacity after 30
    // frames because the finger has not been lifted.
    EXPECT_EQ(circle.fase, 1);
    EXPECT_FLOAT_EQ(rect->scale().x, 1.0f) << "grown, and kept while the finger is down";
    const float radius = rect->rect().width / 2;
    const Vector2 centre = rect->anchoredPosition();
    // The circle's position is measured from the middle of the button, whose half size is 200 by
    // 40. The corner farthest from it is therefore half size plus offset on both axes: a centre at
    // (-195, -35) gives (395, 75), about 402 units.
    const float farthest = (Vector2(200, 40) + Vector2(std::abs(centre.x), std::abs(centre.y))).magnitude();
    EXPECT_GE(radius, farthest) << "the circle reaches the far corner";
    EXPECT_EQ(circle.node().getComponent<UiImage>()->color().a, 1.0f);

    release(corner);
    // Few enough frames to catch the fade part way, with the circle still alive.
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_LT(circle.node().getComponent<UiImage>()->color().a, 1.0f);
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_FALSE(ripple.currentRipple) << "a faded circle destroys itself";
}

TEST_F(SmallWidgets, ACircleHiddenWithItsButtonNeverShowsAgain) {
    RectTransform& button = box(canvasNode(), "Button", {360, 640}, {200, 60});
    Node& circleTemplate = box(canvasNode(), "Circle", {0, 0}, {10, 10}, false).node();
    circleTemplate.setActive(false);
    circleTemplate.addComponent<UiImage>().setRaycastTarget(false);
    circleTemplate.addComponent<Ue_ripple_circle>();
    auto& ripple = button.node().addComponent<Ue_ripple>();
    ripple.ripple = NodeHandle(&circleTemplate);
    press(centerOf(button));
    ASSERT_TRUE(ripple.currentRipple);
    Node* circle = &ripple.currentRipple->node();
    // Hiding the button ends the circle at once: no frame runs before the check, and showing the
    // button again does not bring it back.
    button.node().setActive(false);
    button.node().setActive(true);
    EXPECT_FALSE(circle->alive());
    release(centerOf(button));
}

TEST_F(SmallWidgets, ASpeedCurveOfZeroNeverGrows) {
    auto& circle = box(canvasNode(), "Circle").node().addComponent<Ue_ripple_circle>();
    // The curve gives the speed for the current time. It is 0 at time 0, so time cannot move on
    // from there, however many frames run.
    circle.curve.keys = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(circle.time, 0.0f);
    EXPECT_EQ(circle.fase, 0);
}

TEST_F(SmallWidgets, ScrollFadesShowHiddenContent) {
    RectTransform& view = box(canvasNode(), "View", {360, 640}, {400, 300}, false);
    auto& scroll = view.node().addComponent<ScrollRect>();
    RectTransform& content = box(view.node(), "Content", {0, 0}, {400, 1000}, false);
    // Anchored and pivoted at the top, the content is scrolled to its start when y is 0, and a
    // positive y moves it up. The anchors span the width, so a size delta of 0 across means as
    // wide as the view, while the delta in height is the height itself.
    content.setAnchors({0, 1}, {1, 1});
    content.setPivot({0.5f, 1});
    content.setSizeDelta({0, 1000});
    content.setAnchoredPosition({0, 0});
    scroll.setContent(&content);
    Node& fades = Node::create("Fades", &view.node());
    fades.addComponent<RectTransform>();
    auto& top = *box(view.node(), "Top", {0, 0}, {400, 20}).node().getComponent<UiImage>();
    auto& bottom = *box(view.node(), "Bottom", {0, 0}, {400, 20}).node().getComponent<UiImage>();
    auto& indicator = fades.addComponent<Ue_scrollIndicator_fade>();
    indicator.fade_top = Handle<Graphic>(&top);
    indicator.fade_bottom = Handle<Graphic>(&bottom);
    frame();
    EXPECT_EQ(top.color().a, 0.0f) << "scrolled to the top";
    EXPECT_EQ(bottom.color().a, 1.0f) << "700 units hidden below";
    content.setAnchoredPosition({0, 100});
    // Called directly, so the new position counts without waiting for a frame. At 100 units down
    // the top fade is half visible, so it grows with the distance and does not switch on at full
    // strength.
    indicator.updateUI();
    EXPECT_FLOAT_EQ(top.color().a, 0.5f);
    // 200 units fit into the view of 300, so nothing is left to fade at the bottom.
    content.setSizeDelta({0, 200});
    content.setAnchoredPosition({0, 0});
    indicator.updateUI();
    EXPECT_EQ(bottom.color().a, 0.0f) << "content shorter than the view";
}

// Supplies a nested layout in which sizes depend on each other: cell to row, row to column. The
// tests change one cell and check when, and in which order, the new height travels outwards.
class LayoutRefresh : public KitFixture {
protected:
    // A column of rows; each row fits its height to its label.
    RectTransform& makeColumn() {
        RectTransform& column = box(canvasNode(), "Column", {360, 640}, {300, 0}, false);
        // With its pivot at the top, the column grows downwards and its top edge stays in place.
        column.setPivot({0.5f, 1});
        auto& layout = column.node().addComponent<VerticalLayoutGroup>();
        layout.setChildControlWidth(true);
        layout.setChildForceExpandHeight(false);
        column.node().addComponent<ContentSizeFitter>().setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 2; ++i) {
            RectTransform& row = box(column.node(), "Row" + std::to_string(i), {0, 0}, {300, 10}, false);
            auto& grow = row.node().addComponent<VerticalLayoutGroup>();
            grow.setChildControlHeight(true);
            grow.setChildControlWidth(true);
            row.node().addComponent<ContentSizeFitter>().setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
            Node& cell = box(row.node(), "Cell", {0, 0}, {300, 10}, false).node();
            // This sets the row height: a settled row is 40 high, and the column of two rows is
            // 80.
            cell.addComponent<LayoutElement>().setPreferredHeight(40);
        }
        return column;
    }
};

TEST_F(LayoutRefresh, InstantRefreshSettlesRowsBeforeTheColumn) {
    Node::create("Kit").addComponent<Ue_components>();
    RectTransform& column = makeColumn();
    frame();
    // Empties the queue of waiting rebuilds, here and again after the height change. Otherwise a
    // rebuild already waiting could settle the layout, and the test would not show what
    // refrech_content does itself.
    LayoutRebuilder::clearPending();
    Node& cell = column.node().child(0).child(0);
    cell.getComponent<LayoutElement>()->setPreferredHeight(90);
    LayoutRebuilder::clearPending();
    Ue_components::refrech_content(&column.node(), true);
    EXPECT_FLOAT_EQ(column.node().child(0).getComponent<RectTransform>()->rect().height, 90.0f);
    // 90 for the changed row and 40 for the other. A column worked out before its rows would still
    // count 40 and 40, which gives 80.
    EXPECT_FLOAT_EQ(column.rect().height, 130.0f) << "the column sees the row's new height";
}

TEST_F(LayoutRefresh, DeferredRefreshSettlesOneFrameLater) {
    Node::create("Kit").addComponent<Ue_components>();
    RectTransform& column = makeColumn();
    frame();
    Node& cell = column.node().child(1).child(0);
    cell.getComponent<LayoutElement>()->setPreferredHeight(60);
    LayoutRebuilder::clearPending();
    Ue_components::refrech_content(&column.node(), false);
    // The call leaves the old height of 40 in place; the next frame brings 60.
    EXPECT_FLOAT_EQ(column.node().child(1).getComponent<RectTransform>()->rect().height, 40.0f);
    frame();
    EXPECT_FLOAT_EQ(column.node().child(1).getComponent<RectTransform>()->rect().height, 60.0f);
}

TEST_F(LayoutRefresh, DroppedBeforeTheKitStartsAndForInactiveNodes) {
    RectTransform& column = makeColumn();
    // No Ue_components exists yet, so the request has nothing to carry it out and must be dropped
    // without harm. The next line checks the same for a null node.
    Ue_components::refrech_content(&column.node(), true);
    Ue_components::refrech_content(nullptr, true);
    Node::create("Kit").addComponent<Ue_components>();
    frame();
    Node& row = column.node().child(0);
    row.child(0).getComponent<LayoutElement>()->setPreferredHeight(75);
    LayoutRebuilder::clearPending();
    row.setActive(false);
    // The row is inactive at this moment, and the request is not kept for later: after
    // reactivation the height is still 40 and not 75.
    Ue_components::RefreshContentFitter(row.getComponent<RectTransform>());
    row.setActive(true);
    // Reactivating the row can queue a rebuild of its own, which is discarded so that only the
    // skipped request is judged.
    LayoutRebuilder::clearPending();
    EXPECT_FLOAT_EQ(row.getComponent<RectTransform>()->rect().height, 40.0f) << "an inactive node is skipped";

}

}  // namespace
}  // namespace morvane::test
