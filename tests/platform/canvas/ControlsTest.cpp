/*
 * Feeds made-up input frames to an event system and checks how sliders, buttons and text fields
 * answer in value, colour, text and callbacks. A test builds its control under the fixture's
 * canvas and then sends presses, typed text or keys. Those helpers end in send(), which lays the
 * canvas out before the event system handles the frame, so the order of a test's calls is the
 * order of its input. Focus, selection and clipboard carry over from frame to frame, so later
 * steps in a test build on earlier ones.
 */
#include "CanvasTestSupport.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiText.h"

#include <string>
#include <vector>

namespace morvane::test {
namespace {

class ControlsTest : public CanvasTest {
protected:
    // The base runs first: it resets the frame loop and builds the canvas, and the event system
    // then joins that fresh scene.
    void SetUp() override {
        CanvasTest::SetUp();
        events = &Node::create("EventSystem").addComponent<EventSystem>();
    }

    // Both anchors sit at the parent's lower-left corner, so `center` is counted from there: {360,
    // 640} is the middle of the 720 x 1280 canvas.
    RectTransform& placed(Node& parent, const std::string& name, Vector2 center, Vector2 size) {
        RectTransform& rt = uiNode(parent, name, size);
        rt.setAnchors({0, 0}, {0, 0});
        rt.setAnchoredPosition(center);
        return rt;
    }
    // The update comes first so that pointers are tested against the current layout, including
    // nodes built or moved since the last frame.
    void send(UiInputFrame frame) {
        CanvasSystem::update();
        events->process(frame);
    }
    // The pointer id is 0 in each frame, so Began, Moved and Ended in successive calls belong to
    // one press.
    void pointer(PointerPhase phase, Vector2 position) {
        UiInputFrame frame;
        frame.pointers.push_back({0, position, phase});
        send(frame);
    }
    void tap(Vector2 p) {
        pointer(PointerPhase::Began, p);
        pointer(PointerPhase::Ended, p);
    }
    void type(std::string text) {
        UiInputFrame frame;
        frame.text = std::move(text);
        send(frame);
    }
    // Shift comes before control, so Control+C is key(UiKey::C, false, true).
    void key(UiKey k, bool shift = false, bool control = false) {
        UiInputFrame frame;
        frame.keys.push_back({k, shift, control});
        send(frame);
    }

    // A slider track 200 wide centred at (360, 640) with a fill and a handle area.
    Slider& slider() {
        RectTransform& track = placed(canvasNode(), "Slider", {360, 640}, {200, 40});
        track.node().addComponent<UiImage>();
        auto& s = track.node().addComponent<Slider>();
        RectTransform& fillArea = uiNode(track.node(), "Fill Area");
        // Anchors at opposite corners with a zero size delta make the area exactly as large as the
        // track, so an anchor x of 0.4 inside it means 40 percent of the track's width.
        fillArea.setAnchors({0, 0}, {1, 1});
        fillArea.setSizeDelta({0, 0});
        RectTransform& fill = uiNode(fillArea.node(), "Fill");
        fill.node().addComponent<UiImage>();
        RectTransform& handleArea = uiNode(track.node(), "Handle Area");
        handleArea.setAnchors({0, 0}, {1, 1});
        handleArea.setSizeDelta({0, 0});
        RectTransform& handle = uiNode(handleArea.node(), "Handle", {20, 0});
        handle.node().addComponent<UiImage>();
        s.setFillRect(&fill);
        s.setHandleRect(&handle);
        return s;
    }

    // A single-line field 300 x 50 centred at (360, 400).
    InputField& field() {
        RectTransform& box = placed(canvasNode(), "Field", {360, 400}, {300, 50});
        box.node().addComponent<UiImage>();
        auto& f = box.node().addComponent<InputField>();
        RectTransform& textRect = uiNode(box.node(), "Text");
        textRect.setAnchors({0, 0}, {1, 1});
        // With stretched anchors the size delta is added to the parent's size: 300 - 20 by 50 - 10
        // gives a 280 x 40 text area, inset by 10 at the sides and 5 above and below.
        textRect.setSizeDelta({-20, -10});
        auto& text = textRect.node().addComponent<UiText>();
        text.setAlignment(TextAnchor::MiddleLeft);
        text.setWrap(false);
        // Neither text takes rays, so a press lands on the box, whose node carries the InputField.
        text.setRaycastTarget(false);
        RectTransform& holderRect = uiNode(box.node(), "Placeholder");
        holderRect.setAnchors({0, 0}, {1, 1});
        auto& holder = holderRect.node().addComponent<UiText>();
        holder.setText("Name");
        holder.setRaycastTarget(false);
        f.setTextComponent(&text);
        f.setPlaceholder(&holder);
        return f;
    }

    EventSystem* events = nullptr;
};

TEST_F(ControlsTest, SliderRangeWholeNumbersAndQuietSets) {
    Slider& s = slider();
    std::vector<float> changes;
    s.onValueChanged().add([&](float v) { changes.push_back(v); });
    // Setting the range leaves the value at 0 and must not notify: the list of changes checked
    // below starts with 2.7.
    s.setMinValue(0);
    s.setMaxValue(10);
    s.setValue(2.7f);
    EXPECT_FLOAT_EQ(s.value(), 2.7f);
    // Rounds the current value at once, 2.7 to 3, and reports it as a change. The later 42 is
    // clamped to 10 before it is reported.
    s.setWholeNumbers(true);
    EXPECT_FLOAT_EQ(s.value(), 3.0f);
    s.setValue(42);
    EXPECT_FLOAT_EQ(s.value(), 10.0f);
    s.setValueWithoutNotify(4);
    EXPECT_FLOAT_EQ(s.value(), 4.0f);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 0.4f);
    const std::vector<float> expected = {2.7f, 3.0f, 10.0f};
    EXPECT_EQ(changes, expected);
    // The fill reaches the value, the handle sits on it.
    EXPECT_FLOAT_EQ(s.fillRect()->anchorMax().x, 0.4f);
    EXPECT_FLOAT_EQ(s.handleRect()->anchorMin().x, 0.4f);
}

TEST_F(ControlsTest, SliderFollowsThePointerFromTheFirstPixel) {
    Slider& s = slider();
    // Values follow from the position along the track: (310 - 260) / 200 * 100 = 25, and two
    // pixels further on 26. At x = 500 the pointer is past the right end at 460, so the value
    // stops at 100.
    s.setMaxValue(100);
    // The track spans x 260..460; the handle area is the same.
    pointer(PointerPhase::Began, {310, 640});
    EXPECT_NEAR(s.value(), 25, 0.01f);
    pointer(PointerPhase::Moved, {312, 640});  // below the drag threshold: still follows
    EXPECT_NEAR(s.value(), 26, 0.01f);
    pointer(PointerPhase::Moved, {500, 640});
    EXPECT_FLOAT_EQ(s.value(), 100);
    pointer(PointerPhase::Ended, {500, 640});
}

TEST_F(ControlsTest, ButtonTintFollowsItsState) {
    RectTransform& rt = placed(canvasNode(), "OK", {200, 300}, {100, 60});
    auto& image = rt.node().addComponent<UiImage>();
    auto& button = rt.node().addComponent<Button>();
    ColorBlock colors;
    // Without a fade the tint changes at once, so it can be checked with no frames run in between.
    colors.fadeDuration = 0;
    colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    colors.disabledColor = Color(1, 1, 1, 0.5f);
    button.setColors(colors);
    pointer(PointerPhase::Began, {200, 300});
    EXPECT_EQ(button.currentState(), Selectable::State::Pressed);
    EXPECT_TRUE(Color::ApproxEqual(image.tint(), colors.pressedColor));
    pointer(PointerPhase::Ended, {200, 300});
    button.setInteractable(false);
    EXPECT_TRUE(Color::ApproxEqual(image.tint(), colors.disabledColor));
}

TEST_F(ControlsTest, ATapFocusesAFieldAndTypingEditsIt) {
    InputField& f = field();
    std::vector<std::string> changes, ends;
    f.onValueChanged().add([&](std::string s) { changes.push_back(s); });
    f.onEndEdit().add([&](std::string s) { ends.push_back(s); });
    std::vector<bool> textEntry;
    // Reports when text entry starts and stops: true once as the field gains focus, false once as
    // Enter ends the edit.
    events->setTextInputHandler([&](bool on) { textEntry.push_back(on); });

    tap({360, 400});
    ASSERT_TRUE(f.isFocused());
    EXPECT_EQ(events->currentSelectedGameObject(), &f.node());
    EXPECT_TRUE(InputField::typing());
    type("Héllo");
    // Removes the "o", leaving "Héll", so the next text completes the word again.
    key(UiKey::Backspace);
    type("o world");
    EXPECT_EQ(f.text(), "Héllo world");
    EXPECT_FALSE(f.placeholder()->enabled());
    // Home and Right put the caret behind the "H". Right with shift then selects one character,
    // which must cover both bytes of "é", and the next typed text replaces it.
    key(UiKey::Home);
    key(UiKey::Right);
    key(UiKey::Right, true);  // select "é", two bytes
    EXPECT_EQ(f.selectedText(), "é");
    type("e");
    EXPECT_EQ(f.text(), "Hello world");
    key(UiKey::Enter);
    EXPECT_FALSE(f.isFocused());
    // Keys typed before the Enter came in its frame: shortcuts still leave them alone.
    EXPECT_TRUE(InputField::typing());
    // typing() holds for the rest of the frame in which the edit ended, so a new frame has to
    // start before it turns false.
    FrameLoop::runFrame();
    EXPECT_FALSE(InputField::typing());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], "Hello world");
    EXPECT_EQ(changes.back(), "Hello world");
    const std::vector<bool> expectedEntry = {true, false};
    EXPECT_EQ(textEntry, expectedEntry);
}

TEST_F(ControlsTest, EscapeRestoresAndTappingElsewhereEnds) {
    InputField& f = field();
    f.setText("keep");
    std::vector<std::string> ends;
    f.onEndEdit().add([&](std::string s) { ends.push_back(s); });
    tap({360, 400});
    type("changed");  // replaces the selected-all text
    EXPECT_EQ(f.text(), "changed");
    // Escape puts back the text from before the edit and still ends it, so onEndEdit receives
    // "keep" and not "changed".
    key(UiKey::Escape);
    EXPECT_EQ(f.text(), "keep");
    tap({360, 400});
    // The tap has selected the whole text again. End drops that selection, so the "!" is appended
    // instead of replacing "keep".
    key(UiKey::End);
    type("!");
    tap({600, 1100});  // outside
    EXPECT_FALSE(f.isFocused());
    const std::vector<std::string> expected = {"keep", "keep!"};
    EXPECT_EQ(ends, expected);
}

// One row of the table below: the kind of field, the text typed in a single frame, and what the
// field must hold afterwards.
struct ContentCase {
    InputField::ContentType type;
    const char* typed;
    const char* expected;
};

class InputContent : public ControlsTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(InputContent, FiltersWhatIsTyped) {
    InputField& f = field();
    f.setContentType(GetParam().type);
    tap({360, 400});
    type(GetParam().typed);
    EXPECT_EQ(f.text(), GetParam().expected);
}

// A single-line standard field drops the newline. Number fields accept a minus only at the front,
// so "4-2" becomes "42". Decimal fields take a comma as the point and keep just the first one: in
// "-1,5.2e3" the comma turns into a point, the later point and the "e" go, and "-1.523" is left.
INSTANTIATE_TEST_SUITE_P(Cases, InputContent,
                         ::testing::Values(ContentCase{InputField::ContentType::Standard, "a-1.5\nb", "a-1.5b"},
                                           ContentCase{InputField::ContentType::IntegerNumber, "-12-3.4x", "-1234"},
                                           ContentCase{InputField::ContentType::IntegerNumber, "4-2", "42"},
                                           ContentCase{InputField::ContentType::DecimalNumber, "-1,5.2e3", "-1.523"},
                                           ContentCase{InputField::ContentType::DecimalNumber, "..7", ".7"}));

TEST_F(ControlsTest, MultiLineFieldsTakeEnterAndLimitsHold) {
    InputField& f = field();
    f.setLineType(InputField::LineType::MultiLineNewline);
    // The newline counts towards the limit: "ab", the line break and "cde" make six, so "fgh" is
    // dropped. setText() is cut at the same length.
    f.setCharacterLimit(6);
    tap({360, 400});
    type("ab");
    key(UiKey::Enter);
    type("cdefgh");
    EXPECT_EQ(f.text(), "ab\ncde");
    EXPECT_TRUE(f.isFocused());
    f.setText("pasted and cut off");
    EXPECT_EQ(f.text(), "pasted");
}

TEST_F(ControlsTest, ClipboardCopyCutAndPaste) {
    InputField& f = field();
    f.setText("one two");
    tap({360, 400});  // all selected
    key(UiKey::C, false, true);
    EXPECT_EQ(events->clipboardText(), "one two");
    // End clears the selection first, otherwise the space would replace "one two" instead of
    // following it.
    key(UiKey::End);
    type(" ");
    key(UiKey::V, false, true);
    EXPECT_EQ(f.text(), "one two one two");
    key(UiKey::A, false, true);
    key(UiKey::X, false, true);
    EXPECT_EQ(f.text(), "");
}

TEST_F(ControlsTest, AClickOnAFocusedFieldPlacesTheCaret) {
    InputField& f = field();
    f.setText("abcdefgh");
    tap({360, 400});
    ASSERT_TRUE(f.isFocused());
    // Far left of the text area (its left edge is at 360 - 150 + 10).
    tap({221, 400});
    EXPECT_EQ(f.caretPosition(), 0u);
    // The text area ends at 360 + 150 - 10 = 500, to the right of the short text, so the caret
    // goes behind the eighth character.
    tap({500, 400});
    EXPECT_EQ(f.caretPosition(), 8u);
}

TEST_F(ControlsTest, DraggingAnUnfocusedFieldScrollsItsList) {
    RectTransform& view = placed(canvasNode(), "Scroll View", {360, 640}, {400, 300});
    view.node().addComponent<UiImage>();
    auto& scroll = view.node().addComponent<ScrollRect>();
    view.node().addComponent<RectMask2D>();
    RectTransform& content = uiNode(view.node(), "Content", {400, 1000});
    // The content hangs from the view's top edge at 640 + 150 = 790 and takes the view's width; a
    // positive anchored y moves it up.
    content.setAnchors({0, 1}, {1, 1});
    content.setPivot({0.5f, 1});
    content.setSizeDelta({0, 1000});
    content.setAnchoredPosition({0, 0});
    scroll.setContent(&content);
    scroll.setHorizontal(false);
    InputField& f = field();
    // field() places its box on the canvas. Once it is moved under the content, its anchors and
    // position must be set anew to count from the content's top.
    f.node().setParent(&content.node(), false);
    RectTransform* fieldRect = f.node().getComponent<RectTransform>();
    fieldRect->setAnchors({0.5f, 1}, {0.5f, 1});
    fieldRect->setAnchoredPosition({0, -100});  // centre at y 790 - 100

    pointer(PointerPhase::Began, {360, 690});
    // Eight moves of 5 px make 40; the first 10 are used up by the drag threshold, so the content
    // moves 30. The field then spans y 695..745, so the release at 730 is still over it and only
    // the drag keeps it from taking focus.
    for (int i = 1; i <= 8; ++i) pointer(PointerPhase::Moved, {360, 690.0f + 5 * i});
    pointer(PointerPhase::Ended, {360, 730});
    EXPECT_FALSE(f.isFocused());
    EXPECT_NEAR(content.anchoredPosition().y, 30, 1e-3f);
}

}  // namespace
}  // namespace morvane::test
