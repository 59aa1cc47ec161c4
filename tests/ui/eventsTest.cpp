/*
 * Checks when popups close, what holds them open and what follows them. The popup helper makes one
 * that closes on outside presses and on the back key; each test then changes a flag, adds a guard
 * or opens another surface and looks at whether the node is still active. Presses close together
 * are dropped and a popup shown again too soon hides itself, so the frame lengths between steps
 * matter as much as the steps. Guards and several flags are static, and tests that change such a
 * flag put it back.
 */
#include "PopupFixture.h"

#include "core/WaitingScreen.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UiText.h"
#include "platform/canvas/Button.h"
#include "ui/DisableFor.h"
#include "ui/HideUI.h"
#include "ui/OutEvent.h"
#include "ui/UI_ListBox_pop.h"
#include "ui/events.h"
#include "ui/onDisable.h"

namespace morvane::test {
namespace {

class Popups : public PopupFixture {
protected:
    // A popup 300 x 300 at the centre of the screen that closes on outside presses and Escape.
    morvane::events& popup(const std::string& name = "Popup") {
        RectTransform& rect = box(canvasNode(), name, {360, 640}, {300, 300});
        auto& e = rect.node().addComponent<morvane::events>();
        e.hideOnClickOutside = true;
        e.hideOnBackspace = true;
        e.containerRect = &rect;
        return e;
    }
    // A popup 300 wide and high around this point covers x from 210 to 510 and y from 490 to 790,
    // which leaves the second point well outside.
    static constexpr Vector2 inside{360, 640};
    static constexpr Vector2 outside{60, 60};
};

TEST_F(Popups, AnOutsideTapClosesAnInsideTapDoesNot) {
    morvane::events& e = popup();
    frame();
    quietTap(inside);
    EXPECT_TRUE(e.node().activeSelf());
    quietTap(outside);
    EXPECT_FALSE(e.node().activeSelf());
}

TEST_F(Popups, APressWithinATenthOfASecondOfTheLastIsIgnored) {
    morvane::events& e = popup();
    frame();
    quietTap(inside);
    press(outside);  // 1/30 s after the last press
    EXPECT_TRUE(e.node().activeSelf()) << "too soon after the previous press";
    release(outside);
    frame(0.1);
    tap(outside);
    EXPECT_FALSE(e.node().activeSelf()) << "a press 0.1 s or more after the last is seen in its own frame";
}

TEST_F(Popups, SeveralAreasCountOnlyWhileTheirNodeIsShown) {
    morvane::events& e = popup();
    // With the single rectangle cleared, only the list decides what is inside. Both areas lie away
    // from the popup itself, so a tap on one of them keeps it open purely because of the list.
    e.containerRect.reset();
    RectTransform& a = box(canvasNode(), "AreaA", {100, 100}, {100, 100}, false);
    RectTransform& b = box(canvasNode(), "AreaB", {600, 100}, {100, 100}, false);
    e.containerRects = {&a, &b};
    frame();
    quietTap({100, 100});
    EXPECT_TRUE(e.node().activeSelf());
    b.node().setActive(false);
    quietTap({600, 100});
    EXPECT_FALSE(e.node().activeSelf()) << "a hidden area is no inside";
}

TEST_F(Popups, ModalSurfacesKeepEveryPopupOpen) {
    morvane::events& e = popup();
    e.hideAnyWay = true;
    bool pickerUp = true;
    // The guard holds a reference to the local flag, so changing the flag changes its answer
    // without registering it again. hideAnyWay is set above to show that it does not get past a
    // modal surface.
    PopupGuards::addModal([&] { return pickerUp; });
    frame();
    quietTap(outside);
    backKey();
    EXPECT_TRUE(e.node().activeSelf()) << "the colour picker is up";
    pickerUp = false;
    WaitingScreen::show("saving");
    quietTap(outside);
    backKey();
    EXPECT_TRUE(e.node().activeSelf()) << "the waiting screen is up";
    WaitingScreen::hide();
    backKey();
    EXPECT_FALSE(e.node().activeSelf());
}

TEST_F(Popups, OrdinarySurfacesHoldOnlyPopupsWithoutHideAnyWay) {
    morvane::events& plain = popup("Plain");
    morvane::events& anyway = popup("Anyway");
    anyway.hideAnyWay = true;
    // The file browser holds every popup but itself.
    PopupGuards::addOrdinary([&](const Node& p) { return &p != &plain.node(); });
    frame();
    quietTap(outside);
    EXPECT_FALSE(anyway.node().activeSelf()) << "hideAnyWay closes even while the browser is open";
    EXPECT_FALSE(plain.node().activeSelf()) << "the browser itself still closes";
    // Without this the guard above would hold the next popup too, and the last check would say
    // nothing about the drop-down flag.
    PopupGuards::reset();

    morvane::events& held = popup("Held");
    UI_ListBox_pop::isON = true;
    frame();
    quietTap(outside);
    EXPECT_TRUE(held.node().activeSelf()) << "the drop-down pop-up is open";
    UI_ListBox_pop::isON = false;
}

TEST_F(Popups, TheBackKeySparesPopupsThatAreTypingOrBlocked) {
    morvane::events& e = popup();
    RectTransform& fieldRect = box(e.node(), "Field", {150, 150}, {200, 56});
    auto& text = box(fieldRect.node(), "Text", {100, 28}, {180, 40}, false).node().addComponent<UiText>();
    auto& field = fieldRect.node().addComponent<InputField>();
    field.setTextComponent(&text);
    frame();
    field.activateInputField();
    // Gives the field a frame to take the focus, which is asserted below: without focus, the back
    // key would rightly close the popup and the first check would mean nothing.
    frame();
    ASSERT_TRUE(field.isFocused());
    backKey();
    EXPECT_TRUE(e.node().activeSelf()) << "Escape went to the field being typed into";
    field.deactivateInputField();
    Node& blocker = box(canvasNode(), "Sub-panel").node();
    // The popup ignores the back key while this node is active. The field has lost its focus by
    // now, so the blocker is the only thing that can hold the popup here.
    e.ifThisIsDisabled = NodeHandle(&blocker);
    backKey();
    EXPECT_TRUE(e.node().activeSelf());
    blocker.setActive(false);
    backKey();
    EXPECT_FALSE(e.node().activeSelf());
}

TEST_F(Popups, ReopeningRightAfterClosingIsSwallowedAndCompanionsFollow) {
    morvane::events& e = popup();
    Node& companion = box(canvasNode(), "Companion").node();
    Node& opposite = box(canvasNode(), "Opposite").node();
    e.disableWithMe = NodeHandle(&companion);
    e.disableIfEnabled = NodeHandle(&opposite);
    e.node().setActive(false);
    companion.setActive(false);
    // Moves well past the 0.2 s after the closing above, so that the next opening is a normal one.
    // The companion was hidden by hand, so seeing it active afterwards shows that the popup
    // brought it along.
    frame(0.5);
    e.node().setActive(true);
    EXPECT_TRUE(companion.activeSelf());
    EXPECT_FALSE(opposite.activeSelf());
    quietTap(outside);
    EXPECT_FALSE(e.node().activeSelf());
    EXPECT_FALSE(companion.activeSelf());
    EXPECT_TRUE(opposite.activeSelf());
    // No time has passed since the tap closed the popup, so it hides itself again, and the
    // companion must stay hidden with it. After the frame of 0.3 s below, the same call works.
    e.node().setActive(true);  // the opening button's click of that same press
    EXPECT_FALSE(e.node().activeSelf()) << "shown again within 0.2 s: hidden at once";
    EXPECT_FALSE(companion.activeSelf());
    frame(0.3);
    e.node().setActive(true);
    EXPECT_TRUE(e.node().activeSelf());
    EXPECT_TRUE(companion.activeSelf());
}

TEST_F(Popups, ExecuteOnClickOutFiresInsteadOfClosing) {
    morvane::events& e = popup();
    // Switched off so that the event is the only effect of an outside press; the count goes up
    // only when the event passes true.
    e.hideOnClickOutside = false;
    e.executeOnClickOut = true;
    int fired = 0;
    e.Onchange.add([&](bool on) { fired += on ? 1 : 0; });
    frame();
    quietTap(outside);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(e.node().activeSelf());
}

TEST_F(Popups, OutEventFiresWithoutModalChecksAndOnDisableReports) {
    RectTransform& rect = box(canvasNode(), "Light", {360, 640}, {300, 300});
    auto& out = rect.node().addComponent<OutEvent>();
    out.hideOnClickOutside = true;
    out.containerRect = &rect;
    Node& shown = box(canvasNode(), "Shown").node();
    shown.setActive(false);
    out.enableWhenDisable = NodeHandle(&shown);
    int fired = 0;
    out.myEvent.add([&] { ++fired; });
    auto& notifier = rect.node().addComponent<onDisable>();
    int hidden = 0;
    notifier.Onchange.add([&](bool) { ++hidden; });
    // The waiting screen would hold a popup of the events kind open, but OutEvent still fires
    // under it. The inside tap adds nothing, so the count stays at 1.
    WaitingScreen::show("busy");
    frame();
    quietTap(outside);
    quietTap(inside);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(rect.node().activeSelf()) << "it does not hide itself";
    WaitingScreen::hide();
    rect.node().setActive(false);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_EQ(hidden, 1);
    rect.node().setActive(true);
    EXPECT_FALSE(rect.node().activeSelf()) << "shown again within 0.2 s";
}

TEST_F(Popups, FullScreenToggleHidesOnlyWhatIsShownAndDisableForKnowsThePlatform) {
    Node& shown = box(canvasNode(), "Palette").node();
    Node& hidden = box(canvasNode(), "Hidden").node();
    hidden.setActive(false);
    RectTransform& b = box(canvasNode(), "Full", {600, 1200}, {80, 80});
    auto& toggle = b.node().addComponent<HideUI>();
    toggle.button = &b.node().addComponent<Button>();
    // The toggle does not remember which panels were showing when it hid them. The second node
    // starts hidden and is nevertheless shown on leaving full screen, so a panel that should stay
    // closed must not be listed here.
    toggle.objectsToHide = {NodeHandle(&shown), NodeHandle(&hidden)};
    frame();
    tap({600, 1200});
    EXPECT_TRUE(toggle.isFull);
    EXPECT_FALSE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
    tap({600, 1200});
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_TRUE(hidden.activeSelf()) << "leaving full screen shows every listed panel";

    for (auto platform : {DisableFor::Platform::desktop, DisableFor::Platform::android}) {
        // Set before the component's first frame, which is when the node is hidden or left alone.
        // The value is static, so the loop is followed by a return to desktop for the tests that
        // come later.
        DisableFor::current = platform;
        Node& n = box(canvasNode(), "AndroidOnlyHidden").node();
        n.addComponent<DisableFor>().disabeForAndroid = true;
        frame();
        EXPECT_EQ(n.activeSelf(), platform == DisableFor::Platform::desktop);
    }
    DisableFor::current = DisableFor::Platform::desktop;
}

}  // namespace
}  // namespace morvane::test
