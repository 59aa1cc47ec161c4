/*
 * Checks a value field from the answer it is given to what is kept, shown and announced. makeField
 * wires the texts, button, drag source and arrows, each test sets its options, and the first frame
 * starts the field, so stored texts and start listeners have to be in place before it. The text in
 * the preferences, the processed value and the shown text with its format, prefix and suffix are
 * separate strings and may differ. Answers arrive through gotRes, the setters, the entry dialog or
 * a drag, and the tests pin down which of these store and which announce.
 */
#include "DialogFixture.h"

#include "core/Translator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UiText.h"
#include "ui/DragEventSource.h"
#include "ui/Ue_edittext.h"

namespace morvane::test {
namespace {

using Type = Ue_edittext::InputType;

class ValueField : public DialogFixture {
protected:
    // A field 400 x 64 at the centre of the screen: title, value and hint texts, a tap button and
    // a drag source on the field's node.
    Ue_edittext& makeField(Type type, const std::string& id = "field") {
        RectTransform& rect = box(canvasNode(), "Field", {360, 640}, {400, 64});
        Node& node = rect.node();
        auto& field = node.addComponent<Ue_edittext>();
        field.Id = id;
        field.inputType = type;
        field.text_title = &box(node, "Title", {0, 0}, {100, 40}, false).node().addComponent<UiText>();
        field.text_value = &box(node, "Value", {0, 0}, {100, 40}, false).node().addComponent<UiText>();
        field.text_hint = &box(node, "Hint", {0, 0}, {100, 40}, false).node().addComponent<UiText>();
        field.button = &node.addComponent<Button>();
        field.eventTrigger = &node.addComponent<DragEventSource>();
        field.arrow_1 = NodeHandle(&box(node, "Arrow1", {0, 0}, {10, 10}).node());
        field.arrow_2 = NodeHandle(&box(node, "Arrow2", {0, 0}, {10, 10}).node());
        return field;
    }
    std::string stored(const std::string& id = "field") {
        return prefs->getString(UIComponent::makeKey(UIComponent::Type::input_text, id, 0));
    }
    static std::string shown(const Ue_edittext& f) { return f.text_value->text(); }
};

// One answer and what the field's value must become. The limits count only when range is true:
// rows without a range leave both at 0, which would otherwise turn -7 into 0.
struct AnswerCase {
    Type type;
    bool range;
    float min, max;
    const char* answer;
    const char* value;  // after processing
};

TEST_F(ValueField, AnswersAreReadSignedLimitedAndRoundedWhileTheStoreKeepsTheText) {
    // The decimal rows for rounding use numbers that a float holds exactly, so the half is a real
    // half: 0.0625 is 62.5 thousandths and goes to the even 62, while 0.1875 is 187.5 and goes to
    // the even 188. Text that cannot be read as the wanted kind of number gives 0, whereas a text_
    // field takes the same characters unchanged.
    const AnswerCase cases[] = {
        {Type::integer_, true, 0, 10, "-12.7", "0"},        // no whole number
        {Type::integer_, true, 0, 10, "15", "10"},
        {Type::integer_, true, 0, 10, "-3", "3"},           // sign dropped before the range
        {Type::integer_, true, 2.5f, 7.9f, "1", "2"},      // bounds rounded down
        {Type::integer_, true, 2.5f, 7.9f, "9", "7"},
        {Type::signed_integer_, false, 0, 0, "-7", "-7"},
        {Type::signed_integer_, false, 0, 0, " +4 ", "4"},
        {Type::float_, false, 0, 0, "-2.5", "2.5"},
        {Type::signed_float_, false, 0, 0, "-2.5", "-2.5"},
        {Type::float_, false, 0, 0, "0.0625", "0.062"},     // halves to even at 3 decimals
        {Type::float_, false, 0, 0, "0.1875", "0.188"},
        {Type::signed_float_, false, 0, 0, "-1.0625", "-1.062"},
        {Type::float_, false, 0, 0, "1,5", "0"},            // no locale: the comma is no decimal mark
        {Type::float_, false, 0, 0, "abc", "0"},
        {Type::float_, true, 0, 1, "1.5", "1"},
        {Type::signed_float_, true, -1, 1, "-3", "-1"},
        {Type::text_, false, 0, 0, "-12.7", "-12.7"},
    };
    int n = 0;
    for (const AnswerCase& c : cases) {
        // Each case gets its own id, since a field with a used id would start from the text an
        // earlier case stored.
        const std::string id = "case" + std::to_string(n++);
        Ue_edittext& field = makeField(c.type, id);
        field.isNumberRange = c.range;
        field.rangeMin = c.min;
        field.rangeMax = c.max;
        frame();
        field.gotRes(c.answer);
        EXPECT_EQ(field.value, c.value) << "answer " << c.answer << " in " << id;
        EXPECT_EQ(shown(field), c.value) << "answer " << c.answer << " in " << id;
        EXPECT_EQ(stored(id), c.answer) << "the store keeps the answer as entered";
        field.node().destroy();
    }
}

TEST_F(ValueField, ShowsTheHintOnlyForAnEmptyValueAndDecoratesTexts) {
    Ue_edittext& text = makeField(Type::text_, "name");
    // The title is shown with a capital first letter. The hint is not changed in that way, only
    // wrapped in its own prefix and suffix.
    text.title = "project name";
    text.hint = "type a name";
    text.hint_display_prefix = "(";
    text.hint_display_sufix = ")";
    text.value_display_prefix = "~";
    text.value_display_sufix = ".pro";
    frame();
    EXPECT_EQ(text.text_title->text(), "Project name");
    EXPECT_TRUE(text.text_hint->node().activeSelf());
    EXPECT_EQ(text.text_hint->text(), "(type a name)");
    EXPECT_EQ(shown(text), "") << "an empty value gets no prefix and suffix";
    text.gotRes("clay");
    EXPECT_FALSE(text.text_hint->node().activeSelf());
    EXPECT_EQ(shown(text), "~clay.pro");

    Ue_edittext& number = makeField(Type::float_, "number");
    number.number_format = "0.0";
    number.value_display_sufix = " mm";
    frame();
    // The format touches the shown text alone: 2.26 with 0.0 shows as 2.3 and then gets its
    // suffix, while value keeps both decimals for the code that reads it.
    number.gotRes("2.26");
    EXPECT_EQ(number.value, "2.26");
    EXPECT_EQ(shown(number), "2.3 mm");
}

TEST_F(ValueField, TextValuesAreTranslatedWhenShown) {
    Node::create("Translator").addComponent<Translator>(Translator::readLanguageFiles(MORVANE_SOURCE_DIR "/assets/lang"));
    Ue_edittext& field = makeField(Type::text_);
    field.value = "@cancel";
    frame();
    // The lookup happens on the way to the screen. The value goes on holding the key, so code that
    // reads it must not expect the translated word.
    EXPECT_EQ(shown(field), "Cancel");
    EXPECT_EQ(field.value, "@cancel");
}

TEST_F(ValueField, FirstLetterToUpperTouchesOnlyTheFirstCharacter) {
    // The escaped strings are UTF-8 whose first character takes two or three bytes, so the
    // function has to work on whole characters; handling the first byte alone would miss or break
    // them. A first character without a capital form comes back as it was, and an empty string is
    // allowed.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"a", "A"}, {"abc def", "Abc def"}, {"1a", "1a"}, {"\xC3\xA9t\xC3\xA9", "\xC3\x89t\xC3\xA9"},
        {"\xD0\xBF\xD1\x80\xD0\xB8", "\xD0\x9F\xD1\x80\xD0\xB8"}, {"\xE2\x89\x88x", "\xE2\x89\x88x"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(Ue_edittext::FirstLetterToUpper(in), out) << in;
}

TEST_F(ValueField, SettersStoreAndAnnounceAsTheirNamesSay) {
    // Written before the field's first frame, because the field takes up its stored text when it
    // starts.
    prefs->setString(UIComponent::makeKey(UIComponent::Type::input_text, "field", 0), "4.5");
    Ue_edittext& field = makeField(Type::float_);
    field.value = "1";
    field.execute_at_start = true;
    int changes = 0;
    std::vector<std::string> announced;
    // Both listeners are added before the first frame, as execute_at_start makes that frame
    // announce; added later, they would miss it and the counts below would be one lower.
    field.onChange.add([&] { ++changes; });
    field.onChangeWithValueString.add([&](const std::string& v) { announced.push_back(v); });
    frame();
    EXPECT_EQ(field.value, "4.5") << "the stored text wins over the description's value";
    EXPECT_EQ(changes, 1) << "announced at start";

    // The count goes from 1 to 2 here, to 3 with setValueWithoutSaving, and stays there with
    // setValueNoInvoke. What is stored differs too: setValue writes -3.25 as given although the
    // unsigned field's value is 3.25, while setValueNoInvoke writes the processed text.
    field.setValue("-3.25");
    EXPECT_EQ(stored(), "-3.25");
    EXPECT_EQ(announced.back(), "3.25") << "announced with the processed value";
    field.setValueWithoutSaving("7");
    EXPECT_EQ(stored(), "-3.25");
    EXPECT_EQ(field.value, "7");
    EXPECT_EQ(changes, 3);
    field.setValueNoInvoke("0.0625");
    EXPECT_EQ(stored(), "0.062") << "rounded before it is stored";
    EXPECT_EQ(changes, 3);
}

TEST_F(ValueField, FileNameAnswersLoseSeparatorsAndRefuseDotNames) {
    Ue_edittext& field = makeField(Type::text_);
    field.check_valid_file_name = true;
    frame();
    // Both kinds of slash and the tab are dropped. With the file name check on, the cleaned name
    // is what ends up in the store, not the raw answer that number fields keep.
    field.gotRes("my/pro\\ject\t1");
    EXPECT_EQ(field.value, "myproject1");
    // The refusal has to come after the cleaning: "/.." turns into ".." and "./" into "." once the
    // slash is gone. A refused answer leaves both the value and the store as they were.
    for (const char* refused : {".", "..", "/..", "./"}) {
        field.gotRes(refused);
        EXPECT_EQ(field.value, "myproject1") << refused << " names no file";
    }
    EXPECT_EQ(stored(), "myproject1");
    field.gotRes("...");
    EXPECT_EQ(field.value, "...") << "only . and .. are refused";
}

TEST_F(ValueField, TapOpensTheStandInAndItsAnswerIsStoredAsEntered) {
    Ue_edittext& field = makeField(Type::signed_float_);
    field.title = "offset";
    field.hint = "metres";
    field.value = "1";
    frame();
    const Vector2 at = centerOf(*field.node().getComponent<RectTransform>());
    tap(at);
    ASSERT_TRUE(DesktopInputDialog::isOn());
    EXPECT_EQ(entryTitle(), "Offset");
    // Asserted and not just expected, since the lines below index the first entry field.
    ASSERT_EQ(entryFields().size(), 1u);
    EXPECT_EQ(entryFields()[0]->text(), "1");
    EXPECT_EQ(entryFields()[0]->contentType(), InputField::ContentType::DecimalNumber);
    answerEntry({"-0.1875"});
    EXPECT_FALSE(DesktopInputDialog::openView());
    EXPECT_EQ(field.value, "-0.188");
    EXPECT_EQ(stored(), "-0.1875");

    field.is_disabled = true;
    tap(at);
    EXPECT_FALSE(DesktopInputDialog::openView()) << "a disabled field opens nothing";
}

TEST_F(ValueField, DragChangesTheValueAndTheTapEndingItOpensNothing) {
    Ue_edittext& field = makeField(Type::integer_);
    field.dragable_value_change = true;
    field.drag_offset_by_value = 0.1f;
    field.value = "5";
    std::vector<std::string> log;
    field.onDragWithValue.add([&](const std::string& v) { log.push_back("drag " + v); });
    // Reading the store inside the listener pins the order: at the drag end it is still empty,
    // then 7 is written, and only then is the change announced. A listener that needs the new
    // stored text must use the change event.
    field.onDragEndWithValue.add([&](const std::string& v) { log.push_back("end " + v + " stored " + stored()); });
    field.onChangeWithValueString.add([&](const std::string& v) { log.push_back("change " + v); });
    frame();
    EXPECT_TRUE(field.arrow_1->activeSelf());
    EXPECT_TRUE(field.eventTrigger->enabled());

    const Vector2 at = centerOf(*field.node().getComponent<RectTransform>());
    press(at);
    pointer(PointerPhase::Moved, at + Vector2(15, 0));  // past the drag threshold: the drag starts here
    // The drag counts from the point where it began, at 15, so this move is worth 25 x 0.1 = 2.5
    // and the integer field cuts 7.5 to 7. Counting from the press would give 5 + 4 = 9.
    pointer(PointerPhase::Moved, at + Vector2(40, 0));
    EXPECT_TRUE(field.darging);
    EXPECT_EQ(field.value, "7") << "5 + 2.5, rounded down";
    EXPECT_EQ(stored(), "") << "nothing is stored during the drag";
    release(at + Vector2(40, 0));
    EXPECT_FALSE(field.darging);
    EXPECT_EQ(stored(), "7");
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 2], "end 7 stored ") << "the drag end comes before the store";
    EXPECT_EQ(log.back(), "change 7");
    EXPECT_FALSE(DesktopInputDialog::openView());

    // Called by hand with no frame since the release, so the field must still remember the drag
    // and ignore the call. The frame that follows ends this, and the next tap counts again.
    field.show_input_box();  // the tap that ends a drag, in the frame after it
    EXPECT_FALSE(DesktopInputDialog::openView());
    frame();
    tap(at);
    EXPECT_TRUE(DesktopInputDialog::isOn()) << "a later tap opens the dialog";
}

TEST_F(ValueField, DragKeepsUnsignedFieldsAtZeroAndRoundsDecimals) {
    Ue_edittext& field = makeField(Type::float_);
    field.dragable_value_change = true;
    field.drag_offset_by_value = 0.0625f;
    field.value = "0";
    frame();
    const Vector2 at = centerOf(*field.node().getComponent<RectTransform>());
    press(at);
    pointer(PointerPhase::Moved, at + Vector2(15, 0));  // the drag starts here
    pointer(PointerPhase::Moved, at + Vector2(10, 0));
    EXPECT_EQ(field.value, "0") << "a float_ field stops at 0";
    // The offset is measured from the drag's start and not added to the value held at 0: 16 - 15 =
    // 1 step gives 0.0625. Going on from 0 at offset 10 would give 6 x 0.0625 = 0.375 instead.
    pointer(PointerPhase::Moved, at + Vector2(16, 0));
    EXPECT_EQ(field.value, "0.062") << "0.0625 rounded to 3 decimals, the half to even";
    release(at + Vector2(16, 0));

    Ue_edittext& still = makeField(Type::integer_, "still");
    still.value = "3";
    frame();
    EXPECT_FALSE(still.eventTrigger->enabled()) << "a field that is not draggable leaves drags to others";
    EXPECT_FALSE(still.arrow_1->activeSelf());
}

}  // namespace
}  // namespace morvane::test
