/*
 * Checks how sliders start, move, store their value and announce it, along with number formatting
 * and a few helpers around sliders and buttons. Most tests build a row with makeSlider, let one
 * frame() run the start, then move the control with setValue and end with release. Listeners on
 * three events write into one shared log, so a test compares both which events fired and in what
 * order. Stored values go through the fixture's prefs, which a test fills before that first frame
 * when it wants a saved value to be found.
 */
#include "KitFixture.h"

#include "core/Translator.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UiText.h"
#include "platform/canvas/Button.h"
#include "ui/MySlider.h"
#include "ui/SetButton.h"
#include "ui/SliderSwitcher.h"
#include "ui/MySlider_.h"
#include "ui/NumberPattern.h"
#include "ui/Ue_Slider_fill_centered.h"

#include <limits>
#include <string>
#include <vector>

namespace morvane::test {
namespace {

class Sliders : public KitFixture {
protected:
    // A slider row: track with the control, fills for centred sliders, a read-out.
    MySlider_& makeSlider(const std::string& id, float min, float max, float value, bool centered = false,
                          bool springBack = false) {
        RectTransform& row = box(canvasNode(), "Slider " + id, {360, 640}, {400, 64}, false);
        RectTransform& track = box(row.node(), "Track", {0, 0}, {300, 20});
        // Anchored to a single point, the track keeps its own width of 300, from which the fill
        // widths expected below are worked out.
        track.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        track.setAnchoredPosition({0, 0});
        control = &track.node().addComponent<Slider>();
        RectTransform& readout = box(row.node(), "Value", {0, 0}, {80, 40}, false);
        auto& text = readout.node().addComponent<UiText>();
        auto& s = row.node().addComponent<MySlider_>();
        // The fields have to be set before the first frame(), when the slider starts and takes
        // them up. Tests use the same gap after this call returns to set further ones, such as
        // wholeNumbers or formating.
        s.Id = id;
        s.min = min;
        s.max = max;
        s.value = value;
        s.is_centered = centered;
        s.reset_after_release = springBack;
        s.Slider = Handle<Slider>(control);
        s.textvalue = Handle<UiText>(&text);
        if (centered) {
            auto& fill = track.node().addComponent<Ue_Slider_fill_centered>();
            RectTransform& left = box(track.node(), "Left", {0, 0}, {0, 20});
            RectTransform& right = box(track.node(), "Right", {0, 0}, {0, 20});
            fill.fill_rect_left = Handle<RectTransform>(&left);
            fill.fill_rect_right = Handle<RectTransform>(&right);
            s.Ue_Slider_Fill_Centered = Handle<Ue_Slider_fill_centered>(&fill);
            this->fill = &fill;
        }
        // Builds a listener that appends an entry such as "Onchange(0.25)" to the log. The empty
        // pattern gives the short form of a number, so expected entries read 40 and not 40.0. The
        // name is kept as a bare pointer, which holds because string literals are passed.
        auto record = [this](const char* name) {
            return [this, name](float v) { log.push_back(std::string(name) + "(" + NumberPattern::format(v, "") + ")"); };
        };
        s.Onchange.add(record("Onchange"));
        s.Onrelase.add(record("Onrelase"));
        s.OnrelaseValueChanged.add(record("OnrelaseValueChanged"));
        return s;
    }
    std::string readout(const MySlider_& s) { return s.textvalue->text(); }

    // Both pointers refer to the row built last: another makeSlider call replaces control, while
    // fill changes only for a centred slider and stays null until there is one.
    Slider* control = nullptr;
    Ue_Slider_fill_centered* fill = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(Sliders, PlainSliderAnnouncesEveryMovement) {
    MySlider_& s = makeSlider("size", 0, 100, 40);
    frame();
    EXPECT_EQ(log, Log{"Onchange(40)"});
    log.clear();
    control->setValue(55);
    control->setValue(60);
    EXPECT_EQ(log, (Log{"Onchange(55)", "Onchange(60)"}));
    // The key is "Component_2_", the slider's Id and "_0". The value is in the store after the
    // movement itself, before any release.
    EXPECT_EQ(prefs->getFloat("Component_2_size_0"), 60.0f);
    log.clear();
    release({0, 0});
    EXPECT_TRUE(log.empty()) << "a plain slider does nothing more at the release";
    EXPECT_EQ(s.value, 60.0f);
}

TEST_F(Sliders, CentredSliderAppliesEveryIntermediateValue) {
    prefs->setFloat("Component_2_deform_0", 0.4f);
    MySlider_& s = makeSlider("deform", -1, 1, 0, true, false);
    frame();
    // The stored 0.4 is not taken up: the start announces 0 and writes 0 back over it. Without
    // spring-back the start gives three entries, where a plain or spring-back slider gives one.
    EXPECT_EQ(log, (Log{"Onchange(0)", "Onrelase(0)", "Onchange(0)"}));
    // The fallback of -9 tells a stored 0 from a missing key.
    EXPECT_EQ(prefs->getFloat("Component_2_deform_0", -9), 0.0f) << "a centred slider always starts at 0";
    log.clear();
    control->setValue(0.25f);
    // Without spring-back a single movement fires all three events, so the release that follows
    // has nothing left to announce.
    EXPECT_EQ(log, (Log{"OnrelaseValueChanged(0.25)", "Onchange(0.25)", "Onrelase(0.25)"}));
    log.clear();
    release({0, 0});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(s.value, 0.25f);
}

TEST_F(Sliders, SpringBackAppliesOnceAtTheRelease) {
    MySlider_& s = makeSlider("inflate", -1, 1, 0, true, true);
    frame();
    EXPECT_EQ(log, Log{"Onchange(0)"});
    EXPECT_EQ(readout(s), "0");
    log.clear();
    control->setValue(0.2f);
    control->setValue(0.4f);
    // With spring-back, dragging fires just OnrelaseValueChanged. Onchange and Onrelase wait for
    // the release, so a listener that applies the value does so once per drag.
    EXPECT_EQ(log, (Log{"OnrelaseValueChanged(0.2)", "OnrelaseValueChanged(0.4)"}));
    EXPECT_EQ(readout(s), "0.4");
    log.clear();
    release({0, 0});
    // The order matters: the value reached is applied first, and the jump back to 0 is announced
    // last, through OnrelaseValueChanged. If the jump came first, listeners would get 0 instead of
    // 0.4.
    EXPECT_EQ(log, (Log{"Onchange(0.4)", "Onrelase(0.4)", "OnrelaseValueChanged(0)"}));
    EXPECT_EQ(control->value(), 0.0f);
    EXPECT_EQ(readout(s), "0");
    log.clear();
    release({0, 0});
    EXPECT_TRUE(log.empty()) << "released at 0 it applies nothing";
}

TEST_F(Sliders, CentredFillGrowsFromTheMiddleOnTheValuesSide) {
    makeSlider("c", -2, 2, 0, true, true);
    frame();
    control->setValue(1);
    // Each side has 150 units of the 300 wide track for a range of 2, so a value of 1 gives 75 and
    // -2 gives the full 150. The opposite side must shrink to 0 when the sign changes.
    EXPECT_FLOAT_EQ(fill->fill_rect_right->rect().width, 75.0f) << "half the track for half the range";
    EXPECT_EQ(fill->fill_rect_left->rect().width, 0.0f);
    control->setValue(-2);
    EXPECT_FLOAT_EQ(fill->fill_rect_left->rect().width, 150.0f);
    EXPECT_EQ(fill->fill_rect_right->rect().width, 0.0f);
}

TEST_F(Sliders, CentredFillOnAnEmptyRangeDrawsNothing) {
    // Minimum and maximum are equal, so a value's share of the range would be 0 divided by 0. Both
    // widths must come out as plain 0.
    makeSlider("zero", 0, 0, 0, true, false);
    frame();
    EXPECT_EQ(fill->fill_rect_left->rect().width, 0.0f);
    EXPECT_EQ(fill->fill_rect_right->rect().width, 0.0f);
}

TEST_F(Sliders, WholeNumbersRoundTheStoredValueDown) {
    prefs->setFloat("Component_2_steps_0", 2.7f);
    MySlider_& s = makeSlider("steps", 0, 10, 5);
    s.wholeNumbers = true;
    // The saved 2.7 is read in this frame and wins over the initial 5. Rounding down gives 2,
    // where rounding to nearest would give 3.
    frame();
    EXPECT_EQ(s.value, 2.0f);
    EXPECT_EQ(control->value(), 2.0f);
}

TEST_F(Sliders, StoredValuesAreKeptInTheRangeAndNaNGivesTheDefault) {
    struct Case {
        const char* id;
        float stored;
        bool whole;
        float shown;
        const char* readOut;
    };
    // All rows use a range of 10 to 100 and a default of 40. Out-of-range values go to the nearer
    // end, so 250 becomes 100 and -3.5 becomes 10, and positive infinity counts as too high. NaN
    // has no nearer end and gives the default. For "whole_low", 9.5 rounded down would be 9, below
    // the minimum, yet 10 has to show.
    const Case cases[] = {
        {"nan", std::numeric_limits<float>::quiet_NaN(), false, 40.0f, "40"},
        {"high", 250.0f, false, 100.0f, "100"},
        {"low", -3.5f, false, 10.0f, "10"},
        {"infinite", std::numeric_limits<float>::infinity(), false, 100.0f, "100"},
        {"whole_nan", std::numeric_limits<float>::quiet_NaN(), true, 40.0f, "40"},
        {"whole_low", 9.5f, true, 10.0f, "10"},
        {"inside", 55.0f, false, 55.0f, "55"},
    };
    // Rows from earlier passes stay on the canvas and get the later frames too. The exact
    // comparison of the log therefore also proves that they do not announce again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        prefs->setFloat(std::string("Component_2_") + c.id + "_0", c.stored);
        log.clear();
        MySlider_& s = makeSlider(c.id, 10, 100, 40);
        s.wholeNumbers = c.whole;
        frame();
        EXPECT_EQ(s.value, c.shown);
        EXPECT_EQ(control->value(), c.shown);
        EXPECT_EQ(readout(s), c.readOut);
        EXPECT_EQ(log, Log{std::string("Onchange(") + c.readOut + ")"});
    }
}

TEST_F(Sliders, SilentMovesAreNotStored) {
    MySlider_& s = makeSlider("silent", 0, 1, 0.5f);
    s.dont_invoke_at_start = true;
    frame();
    EXPECT_TRUE(log.empty());
    // Moves the read-out alone: the slider's value stays at 0.5 and no key is written.
    s.setValue_noInvoke(0.9f);
    EXPECT_EQ(readout(s), "0.9");
    EXPECT_EQ(s.value, 0.5f);
    EXPECT_FALSE(prefs->hasKey("Component_2_silent_0"));
    EXPECT_TRUE(log.empty());
}

TEST_F(Sliders, ReadOutFormatsWithTheTranslatedUnit) {
    MySlider_& s = makeSlider("strength", 0, 100, 12.5f);
    s.formating = "0.0";
    s.addSpacing = true;
    s.symbol = "%";
    frame();
    EXPECT_EQ(readout(s), "12.5 %");
    // formatValue takes any number, not just the current value: "0.0" turns 3 into "3.0", then
    // come the space and the symbol.
    EXPECT_EQ(s.formatValue(3), "3.0 %");
}

TEST(NumberPatterns, Table) {
    // Covers rounding (0.126 to 0.13, 1.5 to 2), optional digits that vanish when they are zero,
    // and a tiny negative number that must not leave a minus sign before the 0. A pattern that is
    // not recognised still gives the number in its short form.
    const struct { float value; const char* pattern; const char* text; } table[] = {
        {12.5f, "", "12.5"}, {12.0f, "", "12"}, {0.126f, "F2", "0.13"}, {2.0f, "N1", "2.0"},
        {3.14159f, "0.00", "3.14"}, {3.1f, "0.0##", "3.1"}, {3.0f, "0.##", "3"}, {-0.001f, "0.##", "0"},
        {7.0f, "0", "7"}, {1.5f, "#", "2"}, {4.5f, "bogus", "4.5"},
    };
    for (const auto& row : table) EXPECT_EQ(NumberPattern::format(row.value, row.pattern), row.text) << row.pattern;
}

TEST_F(Sliders, OlderSliderClampsTypedNumbers) {
    RectTransform& track = box(canvasNode(), "Track", {360, 640}, {300, 20});
    auto& slider = track.node().addComponent<Slider>();
    RectTransform& fieldRect = box(canvasNode(), "Field", {360, 500}, {120, 48});
    auto& text = box(fieldRect.node(), "Text", {0, 0}, {120, 48}, false).node().addComponent<UiText>();
    auto& field = fieldRect.node().addComponent<InputField>();
    field.setTextComponent(&text);
    auto& older = canvasNode().addComponent<MySlider>();
    older.min = 0;
    older.max = 10;
    older.value = 3;
    older.Slider = Handle<Slider>(&slider);
    older.InputField = Handle<InputField>(&field);
    std::vector<float> seen;
    older.Onchange.add([&](float v) { seen.push_back(v); });
    // The start fills in the field but calls no listener: seen later holds the two entries from
    // textEntered and nothing before them.
    frame();
    EXPECT_EQ(field.text(), "3");
    // 25 is above the maximum of 10, so the clamped number goes back into the field as well as to
    // the control.
    older.textEntered("25");
    EXPECT_EQ(field.text(), "10");
    EXPECT_EQ(slider.value(), 10.0f);
    EXPECT_EQ(seen, (std::vector<float>{10, 10})) << "the control's change, then once more";
    // Text that is no number is dropped without an event, so the count stays at 2.
    older.textEntered("abc");
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Sliders, SwitcherFillsTowardsTheValuesSide) {
    RectTransform& track = box(canvasNode(), "Track", {360, 640}, {300, 20});
    auto& slider = track.node().addComponent<Slider>();
    slider.setMinValue(-5);
    slider.setMaxValue(5);
    RectTransform& zero = box(track.node(), "Zero", {150, 10}, {0, 20}, false);
    RectTransform& bar = box(zero.node(), "Bar", {0, 0}, {0, 20});
    auto& switcher = track.node().addComponent<SliderSwitcher>();
    switcher.slider = Handle<Slider>(&slider);
    switcher.fill = Handle<RectTransform>(&bar);
    slider.setValue(2);
    frame();
    // 300 units for a range of 10 make 30 per unit, so 2 gives 60 and -3 gives 90. The width stays
    // positive; the side is chosen by turning the bar by 180 degrees.
    EXPECT_FLOAT_EQ(switcher.unitWidth, 30.0f);
    EXPECT_FLOAT_EQ(bar.rect().width, 60.0f);
    EXPECT_EQ(bar.rotation(), 0.0f);
    slider.setValue(-3);
    frame();
    EXPECT_FLOAT_EQ(bar.rect().width, 90.0f);
    EXPECT_FLOAT_EQ(bar.rotation(), 180.0f);

    slider.setMinValue(1);
    slider.setMaxValue(1);
    // Cleared by hand, since the 30 from the earlier range would otherwise still be there and hide
    // whether this frame worked out a new unit.
    switcher.unitWidth = 0;
    frame();
    EXPECT_EQ(switcher.unitWidth, 0.0f) << "an empty range has no unit and draws nothing new";
}

TEST_F(Sliders, SetButtonDimsOnlyTheNormalLooks) {
    auto& button = box(canvasNode(), "Undo").node().addComponent<Button>();
    ColorBlock colors = button.colors();
    // A colour of its own for the pressed look, so that a change to it would show after State().
    colors.pressedColor = Color(0.1f, 0.2f, 0.3f, 1);
    button.setColors(colors);
    SetButton::State(button, false, true);
    EXPECT_EQ(button.colors().normalColor, Color(1, 1, 1, 0.2f));
    EXPECT_EQ(button.colors().highlightedColor, Color(1, 1, 1, 0.2f));
    EXPECT_EQ(button.colors().pressedColor, Color(0.1f, 0.2f, 0.3f, 1));
    SetButton::State(button, true, true);
    EXPECT_EQ(button.colors().normalColor, Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace morvane::test
