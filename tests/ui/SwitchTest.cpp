/*
 * Covers on/off switches and check boxes: what they store, when they announce a change, and how
 * the knob slides. A test builds a switch, lets one frame() run its start, and then changes it by
 * a tap or through set() and toggle(). The new state is stored and announced at once, while the
 * knob follows over several frames, so many checks look at both. The changes list collects the
 * announcements as "id:on" or "id:off", and the one from the start is cleared when a test is about
 * later ones.
 */
#include "KitFixture.h"

#include "platform/canvas/Button.h"
#include "ui/CheckBox.h"
#include "ui/GlobalColors.h"
#include "ui/Ue_components.h"
#include "ui/Ue_toggle.h"
#include "ui/myToggle.h"

#include <vector>

namespace morvane::test {
namespace {

class Switches : public KitFixture {
protected:
    myToggle& makeSwitch(const std::string& id, bool isOn = false, Vector2 center = {360, 640}) {
        RectTransform& rect = box(canvasNode(), "Switch " + id, center, {96, 48});
        rect.node().addComponent<Button>();
        RectTransform& knob = box(rect.node(), "Knob", {0, 0}, {40, 40});
        // Anchored at the middle of the switch, the knob has an x that is its offset from the
        // centre: negative for off, positive for on.
        knob.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        knob.setAnchoredPosition({0, 0});
        auto& toggle = rect.node().addComponent<myToggle>();
        toggle.Id = id;
        toggle.isOn = isOn;
        toggle.handle = Handle<RectTransform>(&knob);
        // The listener refers to the toggle itself, so it reads the Id at the time of the event.
        // The reference holds for as long as the switch exists.
        toggle.Onchange.add([this, &toggle](bool on) { changes.push_back(toggle.Id + (on ? ":on" : ":off")); });
        return toggle;
    }
    float knobX(const myToggle& t) { return t.handle->anchoredPosition().x; }
    // Runs ten frames, more than the six steps of a slide, so the knob has come to rest
    // afterwards.
    void settle() {
        for (int i = 0; i < 10; ++i) frame(0.02);
    }

    std::vector<std::string> changes;
};

TEST_F(Switches, StoresUnderItsExactKeyAndAnnouncesAtStart) {
    myToggle& t = makeSwitch("settings_use_documents_folder2");
    frame();
    EXPECT_EQ(t.debug_key_preview, "Component_0_settings_use_documents_folder2_0");
    EXPECT_EQ(changes, std::vector<std::string>{"settings_use_documents_folder2:off"});
    // The switch is 96 wide, and a quarter of that is 24.
    EXPECT_EQ(knobX(t), -24.0f) << "off: a quarter of the width to the left";
    tap(centerOf(*t.node().getComponent<RectTransform>()));
    EXPECT_TRUE(t.isOn);
    // A second store loads the same file from disk, which proves that the tap saved its value and
    // did not just change it in memory.
    PrefStore reread(prefs.file());
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(reread.getInt("Component_0_settings_use_documents_folder2_0", -1), 1);
    settle();
    EXPECT_EQ(knobX(t), 24.0f);
    EXPECT_FALSE(t.switching);
    EXPECT_EQ(t.node().getComponent<UiImage>()->color(), GlobalColors::current().Secondary);
}

TEST_F(Switches, AnyStoredNonZeroStartsOn) {
    // A value other than 0 or 1, to show that the stored number is tested against zero and not
    // against 1.
    prefs->setInt("Component_0_s_0", 5);
    myToggle& t = makeSwitch("s");
    t.invoke_at_start = false;
    frame();
    EXPECT_TRUE(t.isOn);
    EXPECT_TRUE(changes.empty()) << "invoke_at_start off announces nothing";
    EXPECT_EQ(knobX(t), 24.0f);
}

TEST_F(Switches, ADoubleTapDuringTheSlideFlipsOnce) {
    myToggle& t = makeSwitch("s");
    frame();
    changes.clear();
    const Vector2 at = centerOf(*t.node().getComponent<RectTransform>());
    tap(at);
    ASSERT_TRUE(t.switching);
    // The first slide is still running, so this tap is ignored. Were it accepted, the switch would
    // be off again and a second entry would be logged.
    tap(at);
    EXPECT_TRUE(t.isOn);
    EXPECT_EQ(changes, std::vector<std::string>{"s:on"});
    // The arguments are the new state, whether to apply it now without a slide, and whether to
    // announce it.
    t.set(false, false, true);
    EXPECT_TRUE(t.isOn) << "set without now is ignored while sliding";

    t.set(false, true, true);
    EXPECT_FALSE(t.isOn);
    EXPECT_FALSE(t.switching) << "now cuts the slide off";
    EXPECT_EQ(knobX(t), -24.0f);
    // The frames give a slide that was cut off the chance to go on. The knob must not move from
    // -24.
    settle();
    EXPECT_EQ(knobX(t), -24.0f) << "the cut-off slide does not come back";
}

TEST_F(Switches, SlideTakesSixStepsOfRealTime) {
    myToggle& t = makeSwitch("s");
    frame();
    t.set(true, false, false);
    // The starting position is recorded before any frame runs, so six steps give seven entries.
    std::vector<float> positions{knobX(t)};
    while (t.switching) {
        frame(0.01);
        positions.push_back(knobX(t));
    }
    // From -24 to 24 is a way of 48, in six equal steps of 8.
    const std::vector<float> expected = {-24, -16, -8, 0, 8, 16, 24};
    ASSERT_EQ(positions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(positions[i], expected[i], 1e-4f) << i;
}

TEST_F(Switches, SetWithoutTriggerStoresSilently) {
    myToggle& t = makeSwitch("quiet");
    frame();
    changes.clear();
    // The last argument silences the listeners but not the store: the value is saved all the same.
    t.set(true, true, false);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(prefs->getInt("Component_0_quiet_0"), 1);
    t.toggle();
    EXPECT_EQ(changes, std::vector<std::string>{"quiet:off"});
    EXPECT_EQ(knobX(t), -24.0f) << "toggle redraws at once";
}

TEST_F(Switches, AHiddenSwitchIsRedrawnWithoutSliding) {
    myToggle& t = makeSwitch("h");
    frame();
    t.node().setActive(false);
    // A slide is asked for, but an inactive node does not animate, so the knob goes straight to 24
    // and switching stays false.
    t.set(true, false, true);
    EXPECT_FALSE(t.switching);
    EXPECT_EQ(knobX(t), 24.0f);
}

TEST_F(Switches, ThemeChangeRecoloursAtOnce) {
    auto& colors = Node::create("Theme").addComponent<GlobalColors>();
    myToggle& t = makeSwitch("themed", true);
    frame();
    colors.derive({0.9f, 0.9f, 0.9f, 1}, {0.8f, 0.2f, 0.1f, 1});
    // Changing the colours does not repaint anything by itself in this test; this call tells the
    // switches, and they recolour before the next frame.
    GlobalColors::themeChanged();
    EXPECT_EQ(t.node().getComponent<UiImage>()->color(), Color(0.8f, 0.2f, 0.1f, 1));
    EXPECT_EQ(t.handle->node().getComponent<UiImage>()->color(), Color::black) << "dark text on a light theme";
}

TEST_F(Switches, RegistryFindsSwitchesById) {
    auto& kit = Node::create("Kit").addComponent<Ue_components>();
    // Lets the registry start before any switch exists, so the switches made afterwards have to
    // register themselves.
    frame();
    myToggle& a = makeSwitch("a");
    makeSwitch("", false, {360, 400});
    frame();
    EXPECT_EQ(kit.GetToggle("a"), &a);
    EXPECT_EQ(kit.GetToggle("missing"), nullptr);
    EXPECT_EQ(kit.toggles_found, 1) << "a switch without an id is not registered";
}

TEST_F(Switches, UeToggleSlidesTheSwitchItPoints) {
    myToggle& t = makeSwitch("target");
    RectTransform& other = box(canvasNode(), "Flip", {360, 200}, {100, 60});
    other.node().addComponent<Button>();
    auto& flip = other.node().addComponent<Ue_toggle>();
    flip.myToggle_ = Handle<myToggle>(&t);
    frame();
    changes.clear();
    tap(centerOf(other));
    EXPECT_TRUE(flip.isOn());
    // The flip starts the normal slide of its target, and the entry logged is the target's own
    // announcement.
    EXPECT_TRUE(t.switching);
    EXPECT_EQ(changes, std::vector<std::string>{"target:on"});
}

TEST_F(Switches, CheckBoxAnnouncesAtStartAndShowsItsTick) {
    RectTransform& rect = box(canvasNode(), "Check", {360, 640}, {56, 56});
    rect.node().addComponent<Button>();
    Node& tick = box(rect.node(), "Tick", {0, 0}, {40, 40}).node();
    Graphic& state = *box(rect.node(), "State", {0, 0}, {40, 40}).node().getComponent<Graphic>();
    auto& check = rect.node().addComponent<CheckBox>();
    check.Id = "cb";
    check.checked_fill = NodeHandle(&tick);
    check.image_state = &state;
    std::vector<bool> seen;
    std::vector<Color> colourSeen;
    check.Onchange.add([&](bool on) {
        seen.push_back(on);
        // The colour is read inside the listener because the order is the point: looked at after
        // the tap, it would be the same whichever came first.
        colourSeen.push_back(state.color());
    });
    frame();
    // The start announces the unchecked state once, which is why the list after the tap has two
    // entries.
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_FALSE(tick.activeSelf());
    tap(centerOf(rect));
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(colourSeen.back(), GlobalColors::current().Secondary_light) << "a tap recolours before it announces";
    EXPECT_TRUE(tick.activeSelf());
    EXPECT_EQ(prefs->getInt("Component_0_cb_0"), 1);
}

}  // namespace
}  // namespace morvane::test
