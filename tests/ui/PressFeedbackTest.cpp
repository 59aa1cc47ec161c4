/*
 * Checks how buttons, holds, long taps and forwarded presses behave over time. Every test places
 * boxes on the canvas, attaches the component under test and feeds it synthetic presses; pointer()
 * and frame() move the clock, so durations are exact and no real time passes. Callbacks count or
 * log into locals, which the test then compares.
 */
#include "KitFixture.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/UiText.h"
#include "ui/BtnEvents.h"
#include "ui/OpenLink.h"
#include "ui/PassOnPointerEvent.h"
#include "ui/PointerEvents.h"
#include "ui/Ue_button.h"
#include "ui/Ue_longtap.h"
#include "ui/Ui_scale_up_hold.h"

#include <string>
#include <vector>

namespace morvane::test {
namespace {

using PressFeedback = KitFixture;

TEST_F(PressFeedback, DisabledKitButtonIsDimAndFiresNothing) {
    RectTransform& rect = box(canvasNode(), "Button");
    auto& caption = box(rect.node(), "Caption", {100, 32}, {180, 40}, false).node().addComponent<UiText>();
    auto& button = rect.node().addComponent<Ue_button>();
    // The leading "@" is not shown: the caption reads "apply". Text without it, such as "plain"
    // below, appears unchanged.
    button.innerText = "@apply";
    button.text = Handle<UiText>(&caption);
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    frame();
    EXPECT_EQ(caption.text(), "apply");
    tap(centerOf(rect));
    EXPECT_EQ(clicks, 1);
    button.set_enabled(false);
    // Disabling halves the alpha at once, with no frame in between. The caption can still be
    // changed while the button is disabled.
    EXPECT_EQ(rect.node().getComponent<CanvasGroup>()->alpha(), 0.5f);
    tap(centerOf(rect));
    EXPECT_EQ(clicks, 1);
    button.setText("plain");
    EXPECT_EQ(caption.text(), "plain");
}

TEST_F(PressFeedback, HoldFiresEveryFrameFromTheThresholdAndThenNoClick) {
    RectTransform& rect = box(canvasNode(), "Hold");
    auto& events = rect.node().addComponent<BtnEvents>();
    events.index = 4;
    std::vector<std::string> log;
    events.OnClick.add([&](int i) { log.push_back("click" + std::to_string(i)); });
    events.OnHold.add([&](int i) { log.push_back("hold" + std::to_string(i)); });
    const Vector2 at = centerOf(rect);
    press(at);
    // 0.1 s stays under the 0.2 s threshold, so the release counts as a click.
    pointer(PointerPhase::Stationary, at, 0.1);
    release(at);
    EXPECT_EQ(log, std::vector<std::string>{"click4"}) << "a 0.1 s tap only clicks";

    log.clear();
    press(at);
    int frames = 0;
    for (; frames < 30; ++frames) pointer(PointerPhase::Stationary, at);  // 0.5 s at 60 fps
    release(at);
    // Holds start in the frame where 0.2 s is reached (the 12th frame after the press).
    EXPECT_GE(log.size(), 18u);
    EXPECT_LE(log.size(), 20u);
    for (const std::string& entry : log) EXPECT_EQ(entry, "hold4");
}

TEST_F(PressFeedback, ScaleHoldShrinksBackFromTheScaleReached) {
    RectTransform& rect = box(canvasNode(), "Grow");
    rect.node().addComponent<Ui_scale_up_hold>();
    const Vector2 at = centerOf(rect);
    press(at);
    // Three frames at 60 fps are 0.05 s, half of the growth time, so the scale is 1 + 0.5 x 0.5 =
    // 1.25.
    for (int i = 0; i < 3; ++i) frame();
    const float reached = rect.node().transform().localScale().x;
    EXPECT_NEAR(reached, 1.25f, 0.01f) << "0.05 s of the 0.1 s growth to 1.5";
    release(at);
    // Releasing early must not jump to the full 1.5 before shrinking, which would show as a
    // flicker on short presses.
    EXPECT_FLOAT_EQ(rect.node().transform().localScale().x, reached) << "the shrink starts where the growth stopped";
    frame();
    EXPECT_LT(rect.node().transform().localScale().x, reached);
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_FLOAT_EQ(rect.node().transform().localScale().x, 1.0f);
}

TEST_F(PressFeedback, LongTapTellsTapFromLongPress) {
    RectTransform& rect = box(canvasNode(), "Long");
    auto& longTap = rect.node().addComponent<Ue_longtap>();
    int clicks = 0, longPresses = 0;
    longTap.onClick.add([&] { ++clicks; });
    longTap.onLongPress.add([&] { ++longPresses; });
    const Vector2 at = centerOf(rect);
    // Holds the pointer still in steps of 0.1 s. The two calls below lie on either side of the
    // long press threshold: 1.2 s is a long press and 0.5 s a click.
    auto holdFor = [&](double seconds) {
        press(at);
        for (double t = 0; t < seconds; t += 0.1) pointer(PointerPhase::Stationary, at, 0.1);
        release(at);
    };
    holdFor(1.2);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(clicks, 0);
    holdFor(0.5);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(clicks, 1);

    press(at);
    pointer(PointerPhase::Moved, {at.x + 400, at.y}, 0.1);
    // These 1.5 s are longer than the hold that fired above, so it is leaving the element that
    // prevents the long press, not a lack of time.
    for (int i = 0; i < 15; ++i) pointer(PointerPhase::Stationary, {at.x + 400, at.y}, 0.1);
    release({at.x + 400, at.y});
    EXPECT_EQ(longPresses, 1) << "sliding off before the threshold fires nothing";
    EXPECT_EQ(clicks, 1);
}

TEST_F(PressFeedback, PassOnHandsThePressToTheElementBeneath) {
    RectTransform& under = box(canvasNode(), "Under");
    auto& button = under.node().addComponent<Ue_button>();
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    auto& upEvents = under.node().addComponent<PointerEvents>();
    int ups = 0;
    upEvents.upEvent.add([&] { ++ups; });
    // Uses the same default box as "Under" and is created later, so it covers it and receives the
    // tap first.
    RectTransform& over = box(canvasNode(), "Over");
    auto& pass = over.node().addComponent<PassOnPointerEvent>();
    tap(centerOf(over));
    EXPECT_EQ(pass.newTarget.get(), &under.node());
    EXPECT_TRUE(ups == 1) << "the element beneath got the release";
    EXPECT_EQ(clicks, 0) << "the click stays with the element on top";

    // Placed away from the other two boxes, so no element lies beneath it.
    RectTransform& alone = box(canvasNode(), "Alone", {100, 1200}, {50, 50});
    auto& lone = alone.node().addComponent<PassOnPointerEvent>();
    tap(centerOf(alone));
    EXPECT_FALSE(lone.newTarget) << "nothing beneath, nothing forwarded";
}

TEST_F(PressFeedback, OpenLinkOpensOneAddress) {
    std::vector<std::string> opened;
    // The opener and the platform flag are static, and the opener refers to a local, so both are
    // restored before the test ends.
    OpenLink::urlOpener = [&](const std::string& url) { opened.push_back(url); };
    RectTransform& rect = box(canvasNode(), "Link");
    rect.node().addComponent<Ue_button>();
    auto& link = rect.node().addComponent<OpenLink>();
    link.url = "https://example.org/a";
    frame();
    tap(centerOf(rect));
    // With no iOS address set, the general one is still opened; once urlIos is given below, it
    // takes precedence.
    OpenLink::runningOnIos = true;
    tap(centerOf(rect));
    link.urlIos = "https://example.org/ios";
    tap(centerOf(rect));
    OpenLink::runningOnIos = false;
    OpenLink::urlOpener = nullptr;
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a", "https://example.org/a", "https://example.org/ios"}));
}

}  // namespace
}  // namespace morvane::test
