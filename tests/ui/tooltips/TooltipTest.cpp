// Tooltips: the hold-to-explain toast, help buttons under the global switch, and the shared
// panel opening at the help button.

#include "../../core/FeedbackTestSupport.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/EventData.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/Transform.h"
#include "ui/PopupGuards.h"
#include "ui/Ue_components.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/tooltips/TooltipMessage.h"
#include "ui/tooltips/tooltip_btn.h"
#include "ui/uiCanvas.h"

namespace morvane::test {
namespace {

// The toast holder, the Ue_components instance and one run frame are in place before a test
// starts. TearDown puts the static switches back, because they outlive the nodes and would carry
// over into the next test.
class Tooltips : public FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        toastHolder(*canvas);
        Node::create("kit").addComponent<Ue_components>();
        frame();
    }
    void TearDown() override {
        TooltipMessage::tooltipsEnabled = false;
        TooltipMessage::visible = false;
        Ue_components::tooltip_visible = true;
        PopupGuards::reset();
        FeedbackTest::TearDown();
    }
    // Holds `button` down for `seconds` in frames of 0.05 s, then lets go.
    void hold(tooltip_btn& button, double seconds) {
        PointerEventData data(nullptr);
        button.onPointerDown(data);
        // The 1e-9 slack absorbs rounding in the summed steps: 0.2 s gives four frames and 1.0 s
        // gives twenty, even if the sum ends a hair below the target.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.05) frame(0.05);
        button.onPointerUp(data);
        // One more frame runs after the release, so whatever the button does on its next update
        // has happened before the test looks.
        frame();
    }
};

TEST_F(Tooltips, HoldingAButtonLongEnoughShowsItsTextOnceAndATapShowsNothing) {
    auto& held = uiChild(*canvas, "held").addComponent<tooltip_btn>();
    held.text = "Smooth the surface";
    hold(held, 0.2);
    EXPECT_TRUE(openToastTexts().empty()) << "a 0.2 s tap";
    hold(held, 1.0);
    EXPECT_EQ(openToastTexts(), std::vector<std::string>{"Smooth the surface"}) << "once, though still held";
    // A fresh holder replaces the one that showed the first text, so the emptiness checks below
    // start without it.
    popMessage::unregister();
    toastHolder(*canvas);
    auto& mute = uiChild(*canvas, "mute").addComponent<tooltip_btn>();
    hold(mute, 1.0);
    EXPECT_TRUE(openToastTexts().empty()) << "no text, no toast";
    // Sliding off the button ends the hold.
    PointerEventData data(nullptr);
    // No release is sent here. A hold that outlived the exit would go on counting to 0.6 s.
    held.onPointerDown(data);
    frame(0.1);
    held.onPointerExit(data);
    frame(0.5);
    EXPECT_TRUE(openToastTexts().empty());
}

// A help button: its icon as first child, a button with an image on its node.
Tooltip& helpButton(Node& parent, const std::string& name, bool anyWay = false) {
    Node& node = uiChild(parent, name);
    // The node stays inactive until the caller turns it on, so show_any_way and text are set
    // before the tip first becomes active.
    node.setActive(false);
    node.addComponent<UiImage>();
    node.addComponent<Button>();
    label(node, "icon");
    Tooltip& tip = node.addComponent<Tooltip>();
    tip.show_any_way = anyWay;
    tip.text = "@ok";
    return tip;
}

TEST_F(Tooltips, TheSwitchHidesAndShowsHelpButtonsExceptThoseShownAnyWay) {
    // Set before the tips are activated, because a tip takes the state of the switch when it
    // becomes active.
    TooltipMessage::tooltipsEnabled = true;
    Tooltip& tip = helpButton(*canvas, "help");
    Tooltip& always = helpButton(*canvas, "always", true);
    tip.node().setActive(true);
    always.node().setActive(true);
    frame();
    ASSERT_TRUE(tip.enabled_);
    // No frame runs between this call and the checks, so the switch has to reach tips that are
    // already active at once.
    Ue_components::instance->turn_tool_tips_on(false);
    EXPECT_FALSE(tip.enabled_);
    EXPECT_FALSE(tip.node().child(0).activeSelf());
    EXPECT_FALSE(tip.node().getComponent<Button>()->interactable());
    EXPECT_TRUE(always.node().child(0).activeSelf());
    // Shown again, a help button takes the switch's state.
    tip.node().setActive(false);
    tip.node().setActive(true);
    EXPECT_FALSE(tip.node().child(0).activeSelf());
    Ue_components::instance->turn_tool_tips_on(true);
    EXPECT_TRUE(tip.node().child(0).activeSelf());
    EXPECT_TRUE(tip.node().getComponent<Button>()->interactable());
}

TEST_F(Tooltips, ATapOpensThePanelAtTheHelpButtonWithTheTranslatedText) {
    Node& layer = uiChild(*canvas, "layer");
    // The test never activates the layer itself, yet later expects the box to be active in the
    // hierarchy. Opening the panel therefore has to turn on both the layer and the box.
    layer.setActive(false);
    TooltipMessage& panel = layer.addComponent<TooltipMessage>();
    Node& box = uiChild(layer, "box");
    box.setActive(false);
    auto& boxRect = *box.getComponent<RectTransform>();
    // With both anchors in the parent's corner, the box position can be compared directly with the
    // button position divided by the canvas scale: at a scale of 2, (300, 500) becomes (150, 250).
    boxRect.setAnchors(Vector2::zero, Vector2::zero);
    UiText& text = label(box, "text");
    panel.tooltipPanel = NodeHandle(&box);

    Tooltip& tip = helpButton(*canvas, "help");
    PointerEventData data(nullptr);
    tip.node().setActive(true);
    frame();
    tip.onPointerClick(data);
    EXPECT_FALSE(TooltipMessage::visible) << "tooltips are not enabled yet";

    TooltipMessage::tooltipsEnabled = true;
    // The static was written directly, not through turn_tool_tips_on, so the tip is switched off
    // and on to take the new state.
    tip.node().setActive(false);
    tip.node().setActive(true);
    tip.node().transform().setPosition({300, 500, 0});
    tip.onPointerClick(data);
    EXPECT_TRUE(TooltipMessage::visible);
    EXPECT_TRUE(box.activeInHierarchy());
    EXPECT_EQ(text.text(), Translator::getValueIfRefrence("@ok"));
    const float scale = uiCanvas::getScale().y;
    EXPECT_NEAR(boxRect.anchoredPosition().x, 300 / scale, 1e-3);
    EXPECT_NEAR(boxRect.anchoredPosition().y, 500 / scale, 1e-3);
    EXPECT_TRUE(PopupGuards::modalUp()) << "the panel holds the popups below open";
    panel.hide();
    EXPECT_FALSE(TooltipMessage::visible);
    EXPECT_FALSE(box.activeInHierarchy());
    // Hiding must also release the modal guard that opening took, or the popups below would stay
    // held.
    EXPECT_FALSE(PopupGuards::modalUp());
}

}  // namespace
}  // namespace morvane::test
