/*
 * Checks an input field that takes three numbers at once, from answers given directly to gotRes
 * and from a tap that goes through the entry dialog. The fixture places three tappable boxes side
 * by side, and its Onchange listener stores the three numbers together in got. One set of range
 * settings serves all three numbers, and an answer is applied as a whole or not at all.
 */
#include "DialogFixture.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/UiText.h"
#include "ui/Input3.h"

#include <array>
#include <optional>

namespace morvane::test {
namespace {

class ThreeValueField : public DialogFixture {
protected:
    Input3& makeField() {
        RectTransform& rect = box(canvasNode(), "Input3", {360, 640}, {600, 64}, false);
        auto& field = rect.node().addComponent<Input3>();
        field.titleText = &box(rect.node(), "Title", {0, 0}, {100, 40}, false).node().addComponent<UiText>();
        for (int i = 0; i < 3; ++i) {
            // Boxes side by side at x = 160, 360, 560.
            RectTransform& b = box(canvasNode(), "Box" + std::to_string(i), {160.0f + 200.0f * float(i), 640}, {180, 64});
            // The index ties each button to its value text and to its place in the answer, so box
            // 2 at x = 560 is the third number.
            field.boxes[std::size_t(i)] = &b.node().addComponent<Button>();
            field.valueText[std::size_t(i)] = &box(b.node(), "Value", {0, 0}, {100, 40}, false).node().addComponent<UiText>();
        }
        field.Onchange.add([this](float a, float b, float c) { got = std::array<float, 3>{a, b, c}; });
        return field;
    }
    std::array<std::string, 3> shown(const Input3& f) {
        return {f.valueText[0]->text(), f.valueText[1]->text(), f.valueText[2]->text()};
    }
    std::optional<std::array<float, 3>> got;
};

TEST_F(ThreeValueField, AnswersRoundAndKeepOneRangeForAllThree) {
    Input3& field = makeField();
    field.hasRange = true;
    field.hasMinRange = true;
    field.minRange = 0.01f;
    field.maxRange = 0.02f;  // the maximum is off
    frame();
    // Only the minimum is on: 0 and -1 rise to 0.01, while 5 passes although maxRange is 0.02.
    field.gotRes("0", "5", "-1");
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, (std::array<float, 3>{0.01f, 5.0f, 0.01f}));
    EXPECT_EQ(shown(field), (std::array<std::string, 3>{"0.01", "5", "0.01"}));

    field.hasMaxRange = true;
    // With both bounds on, 0.125 and 9 drop to 0.02, and 0.0175 gets there by rounding alone.
    field.gotRes("0.125", "0.0175", "9");
    EXPECT_EQ(*got, (std::array<float, 3>{0.02f, 0.02f, 0.02f}));
    field.hasRange = false;
    // Without a range only rounding is left, with ties going to the even digit, and exponent
    // notation is read as a number.
    field.gotRes("0.125", "-0.375", "1e2");
    EXPECT_EQ(*got, (std::array<float, 3>{0.12f, -0.38f, 100.0f}));
}

TEST_F(ThreeValueField, APartThatIsNoNumberChangesNothing) {
    Input3& field = makeField();
    frame();
    field.setValues(1, 2, 3);
    // The valid 4 and 6 are dropped along with the bad part. The empty got also proves that
    // setValues fires no event.
    field.gotRes("4", "five", "6");
    EXPECT_FALSE(got);
    EXPECT_EQ(shown(field), (std::array<std::string, 3>{"1", "2", "3"}));
}

TEST_F(ThreeValueField, TappedBoxIsFocusedAndTheAnswerComesBackThroughTheBridge) {
    Input3& field = makeField();
    field.title = "position";
    frame();
    field.setValues(1.5f, -2, 0.25f);
    tap({560, 640});
    ASSERT_TRUE(DesktopInputDialog::isOn());
    EXPECT_EQ(entryTitle(), "position");
    std::vector<InputField*> fields = entryFields();
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0]->text(), "1.5");
    EXPECT_EQ(fields[1]->text(), "-2");
    EXPECT_EQ(fields[2]->text(), "0.25");
    frame();
    EXPECT_TRUE(fields[2]->isFocused()) << "the third box was tapped";
    // -0.005 rounds to zero. The float comparison cannot tell -0 from 0, so the check of the shown
    // text is what rules out a minus sign.
    answerEntry({"3.14159", "-0.005", "7"});
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, (std::array<float, 3>{3.14f, 0.0f, 7.0f}));
    EXPECT_EQ(shown(field), (std::array<std::string, 3>{"3.14", "0", "7"}));
}

}  // namespace
}  // namespace morvane::test
