/*
 * Feeds answers to a single-value input field and checks the stored value, the shown text and
 * which of its two change events fired. The fixture builds the field with its labels and button,
 * and its listeners copy event arguments into optionals, so an empty optional means that event
 * stayed silent. Tests set the field's properties, run a frame, and then either call gotRes
 * directly or tap the field and answer through the desktop entry dialog.
 */
#include "DialogFixture.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/UiText.h"
#include "ui/Input1.h"

#include <optional>

namespace morvane::test {
namespace {

class OneValueField : public DialogFixture {
protected:
    // No frame runs in here, so a caller can still set value, title and range before the field's
    // first frame.
    Input1& makeField() {
        RectTransform& rect = box(canvasNode(), "Input1", {360, 640}, {400, 64});
        auto& field = rect.node().addComponent<Input1>();
        field.titleText = &box(rect.node(), "Title", {0, 0}, {100, 40}, false).node().addComponent<UiText>();
        field.valueText = &box(rect.node(), "Value", {0, 0}, {100, 40}, false).node().addComponent<UiText>();
        field.inputBox = &rect.node().addComponent<Button>();
        field.OnchangeNumber.add([this](float n) { number = n; });
        field.Onchange.add([this](const std::string& t) { text = t; });
        return field;
    }
    // Each holds the argument of the latest matching event and stays empty until that event fires.
    std::optional<float> number;
    std::optional<std::string> text;
};

// The bounds count only when hasRange and the matching hasMin or hasMax are both on. n is the
// number the event must carry, shown the text expected in both value and the label.
struct NumberCase {
    bool isInteger;
    bool hasRange, hasMin, hasMax;
    float min, max;
    const char* answer;
    float n;
    const char* shown;
};

TEST_F(OneValueField, NumbersRoundToTwoDecimalsHalvesToEvenAndKeepTheirRange) {
    // The halves here are exact in binary, so they are real ties: 2.5 goes to 2, 3.5 to 4, 0.125
    // to 0.12 and 0.375 to 0.38. Unreadable text counts as 0.
    const NumberCase cases[] = {
        {true, false, false, false, 0, 0, "2.5", 2, "2"},
        {true, false, false, false, 0, 0, "3.5", 4, "4"},
        {false, true, true, true, 0, 1, "1.234", 1, "1"},
        {false, true, true, true, 0, 1, "-0.5", 0, "0"},
        {false, false, false, false, 0, 0, "0.125", 0.12f, "0.12"},
        {false, false, false, false, 0, 0, "0.375", 0.38f, "0.38"},
        {false, false, false, false, 0, 0, "x", 0, "0"},
        {false, true, false, true, 0, 5, "-9", -9, "-9"},  // only the maximum is on
        {false, false, true, true, 0, 1, "7", 7, "7"},      // bounds without hasRange do nothing
    };
    for (const NumberCase& c : cases) {
        Input1& field = makeField();
        field.isNumber = true;
        field.isSigned = true;
        field.isInteger = c.isInteger;
        field.hasRange = c.hasRange;
        field.hasMinRange = c.hasMin;
        field.hasMaxRange = c.hasMax;
        field.minRange = c.min;
        field.maxRange = c.max;
        frame();
        // Without the reset, a row that fired nothing would pass the next check on the number left
        // by the row before.
        number.reset();
        field.gotRes(c.answer);
        ASSERT_TRUE(number) << c.answer;
        EXPECT_FLOAT_EQ(*number, c.n) << c.answer;
        EXPECT_EQ(field.value, c.shown) << c.answer;
        EXPECT_EQ(field.valueText->text(), c.shown) << c.answer;
        EXPECT_FALSE(text) << "numbers fire only OnchangeNumber";
        field.node().destroy();
    }
}

TEST_F(OneValueField, TextAnswersFireOnchangeAsTheyCame) {
    Input1& field = makeField();
    frame();
    // isNumber is left alone here, so neither the spaces nor the third decimal are touched.
    field.gotRes(" 2.555 ");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, " 2.555 ");
    EXPECT_FALSE(number);
}

TEST_F(OneValueField, DialogTitleNamesTheRangeOnlyWhenBothBoundsAreOn) {
    Input1& field = makeField();
    field.title = "strength";
    field.isNumber = true;
    field.hasRange = field.hasMinRange = field.hasMaxRange = true;
    field.minRange = 0;
    field.maxRange = 1;
    frame();
    EXPECT_EQ(field.dialogTitle(), "strength  (0 .. 1)");
    // The field has already started, so this shows that the title is put together on each call.
    field.maxRange = 2.5f;
    EXPECT_EQ(field.dialogTitle(), "strength  (0 .. 2.5)");
    field.hasMinRange = false;
    EXPECT_EQ(field.dialogTitle(), "strength");
}

TEST_F(OneValueField, TapAsksThroughTheStandInAndTheBridgeAnswersTheField) {
    Input1& field = makeField();
    field.title = "size";
    field.hint = "0 to 1";
    field.value = "0.5";
    field.isNumber = true;
    field.hasRange = field.hasMinRange = field.hasMaxRange = true;
    field.minRange = 0;
    field.maxRange = 1;
    frame();
    EXPECT_EQ(field.valueText->text(), "0.5");
    tap(centerOf(*field.node().getComponent<RectTransform>()));
    ASSERT_TRUE(DesktopInputDialog::isOn());
    EXPECT_EQ(entryTitle(), "size  (0 .. 1)");
    ASSERT_EQ(entryFields().size(), 1u);
    EXPECT_EQ(entryFields()[0]->text(), "0.5");
    // 1.234 lies above the maximum and ends as exactly 1, which is why the next check needs no
    // tolerance.
    answerEntry({"1.234"});
    ASSERT_TRUE(number);
    EXPECT_EQ(*number, 1.0f);
    EXPECT_EQ(field.valueText->text(), "1");
    EXPECT_FALSE(NativeNative::currentInput1) << "the bridge's slot is used once";
}

TEST_F(OneValueField, MissingPartsAreReportedNotCrashedOn) {
    // No label or button is assigned, so both the first frame and the answer have to cope with
    // null parts.
    auto& field = box(canvasNode(), "Bare").node().addComponent<Input1>();
    frame();
    field.gotRes("3");  // no texts to show it in
    EXPECT_EQ(field.value, "3");
}

}  // namespace
}  // namespace morvane::test
