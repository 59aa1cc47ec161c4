/*
 * Checks how Inputs turns touch lists into the shared press flags, positions, tap time and pen
 * pressure. The tests replace the touch source, run one frame per list and read the static fields
 * afterwards. InputsTest also fakes the UI query and steps through presses and pressure rules,
 * while InputsOverPanelTest leaves the query alone and uses a real event system and panel. Since
 * state carries over from frame to frame, the order of the frames is part of each test.
 */
#include "core/Inputs.h"
#include "core/WaitingScreen.h"

#include "platform/base/Log.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/TimeSource.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiScreen.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace morvane {
namespace {

/// Stands in for the stylus plug-in with arrays the test sets.
class FakeStylus : public StylusPlugin {
public:
    // The span looks straight into the vector, so tests may swap its contents between frames but
    // not while a frame reads it.
    std::span<const float> touch_pressure() const override { return pressure; }
    std::span<const int> touch_type() const override { return type; }
    bool penSupported() const override { return true; }
    std::vector<float> pressure;
    std::vector<int> type;
};

::morvane::Touch touchAt(TouchPhase phase, Vector2 position, int finger = 0, float pressure = 1.0f,
                         TouchType type = TouchType::Finger) {
    ::morvane::Touch touch;
    touch.fingerId = finger;
    touch.position = position;
    touch.phase = phase;
    touch.pressure = pressure;
    touch.type = type;
    return touch;
}

/// One Inputs component on a fake clock; each frame() feeds a touch list and says whether the
/// first touch is over the UI.
class InputsTest : public testing::Test {
protected:
    void SetUp() override {
        Log::setEchoLevel(LogLevel::Exception);
        FrameLoop::reset(clock_);
        // Static, so it is cleared before and after each test; null means there is no plug-in and
        // the platform's own touch data counts.
        Inputs::MainActivity = nullptr;
        inputs = &Node::create("Inputs").addComponent<Inputs>();
        // Both lambdas keep a pointer to the fixture, so TearDown resets the frame loop before the
        // fixture goes away.
        inputs->touchSource = [this] { return std::span<const ::morvane::Touch>(touches); };
        inputs->pointerOverUI = [this](Vector2) { return overUi; };
    }
    void TearDown() override {
        Inputs::MainActivity = nullptr;
        FrameLoop::reset();
    }

    void frame(std::vector<::morvane::Touch> list, bool overUiNow = false) {
        // The list is stored in the member first because the touch source hands out a view of it
        // during the frame.
        touches = std::move(list);
        overUi = overUiNow;
        // Each frame lasts 0.1 s, which is why the expected tap times rise in tenths.
        clock_->advance(0.1);
        FrameLoop::runFrame();
    }

    /// The shared state after a frame: the flags that are set, the tap time and the positions.
    static std::string state() {
        // Every call also checks that previewUp agrees with up, so the frame tables cover that
        // flag without listing it.
        EXPECT_EQ(Inputs::up, Inputs::previewUp);
        std::ostringstream out;
        // The first element names std::pair and the rest take their type from it. The order here
        // fixes the order of the words in the expected strings.
        for (auto [flag, name] : {std::pair{Inputs::down, "down"}, {Inputs::up, "up"}, {Inputs::hold, "hold"},
                                  {Inputs::isOverUI, "ui"}, {Inputs::wasOverUi, "wasUi"}})
            if (flag) out << name << " ";
        // The tap time is rounded to one decimal, which hides the float error of adding up 0.1
        // steps.
        out << "tap=" << NumberFormat::toFixed(Inputs::lastTapTime, 1) << " pos=" << Inputs::positon.x << ","
            << Inputs::positon.y << " old=" << Inputs::oldPositon.x << "," << Inputs::oldPositon.y;
        return out.str();
    }

    std::shared_ptr<FakeTimeSource> clock_ = std::make_shared<FakeTimeSource>();
    Inputs* inputs = nullptr;
    std::vector<::morvane::Touch> touches;
    bool overUi = false;
};

// One step of a press: the touches and the UI answer go in, and the state() text is expected after
// that frame.
struct PressFrame {
    std::vector<::morvane::Touch> touches;
    bool overUi;
    std::string expected;
};

// The old position is the one of the frame before, and wasUi latches the UI answer of the first
// frame: it stays when the finger leaves the panel and goes one frame after the lift. In the last
// row old is still 16,26, so the difference on a fresh press, here (-15, -24), is not a drag.
TEST_F(InputsTest, OnePressFrameByFrame) {
    const std::vector<PressFrame> frames = {
        {{}, false, "tap=5.0 pos=0,0 old=0,0"},
        {{touchAt(TouchPhase::Began, {10, 20})}, true, "down hold ui wasUi tap=0.0 pos=10,20 old=0,0"},
        {{touchAt(TouchPhase::Moved, {15, 25})}, false, "hold wasUi tap=0.1 pos=15,25 old=10,20"},
        {{touchAt(TouchPhase::Stationary, {15, 25})}, true, "hold ui wasUi tap=0.2 pos=15,25 old=15,25"},
        {{touchAt(TouchPhase::Ended, {16, 26})}, false, "up hold wasUi tap=0.3 pos=16,26 old=15,25"},
        {{}, false, "tap=0.4 pos=16,26 old=16,26"},
        {{touchAt(TouchPhase::Began, {1, 2})}, false, "down hold tap=0.0 pos=1,2 old=16,26"},
    };
    // Rows cannot be reordered or run alone, as each starts from the state the one before it left.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frame(frames[i].touches, frames[i].overUi);
        EXPECT_EQ(state(), frames[i].expected) << "frame " << i;
    }
}

// A cancelled touch ends the press without an up flag, so code that acts on up does not take it
// for a tap. Hold and the latch still last through the cancelling frame.
TEST_F(InputsTest, CancelledPressFrameByFrame) {
    const std::vector<PressFrame> frames = {
        {{touchAt(TouchPhase::Began, {5, 5})}, true, "down hold ui wasUi tap=0.0 pos=5,5 old=0,0"},
        {{touchAt(TouchPhase::Canceled, {6, 6})}, false, "hold wasUi tap=0.1 pos=6,6 old=5,5"},
        {{}, false, "tap=0.2 pos=6,6 old=6,6"},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frame(frames[i].touches, frames[i].overUi);
        EXPECT_EQ(state(), frames[i].expected) << "frame " << i;
    }
}

TEST_F(InputsTest, TapTimeStopsAtTheFirstValueFromFive) {
    frame({touchAt(TouchPhase::Began, {0, 0})});
    frame({touchAt(TouchPhase::Ended, {0, 0})});
    // Sixty more frames would bring the time to about 6.1 s if it did not stop; it rests at the
    // first sum that reaches 5, hence a value below 5.1.
    for (int i = 0; i < 60; ++i) frame({});
    const float stopped = Inputs::lastTapTime;
    EXPECT_GE(stopped, 5.0f);
    EXPECT_LT(stopped, 5.1f);
    frame({});
    EXPECT_EQ(Inputs::lastTapTime, stopped);
}

TEST_F(InputsTest, PositionFollowsTheFirstTouchAndSlotsKeepTheOthers) {
    frame({touchAt(TouchPhase::Began, {1, 1}, 0), touchAt(TouchPhase::Began, {50, 60}, 1, 0.25f)});
    EXPECT_EQ(Inputs::positon, Vector3(1, 1, 0));
    EXPECT_EQ(Inputs::Touches[1].Position, Vector3(50, 60, 0));
    EXPECT_EQ(Inputs::Touches[1].Pressure, 0.25f);
    // The second finger is gone from the list. Its slot is not cleared, so a reader must not take
    // a filled slot for a live touch.
    frame({touchAt(TouchPhase::Moved, {2, 2}, 0)});
    EXPECT_EQ(Inputs::positon, Vector3(2, 2, 0));
    EXPECT_EQ(Inputs::Touches[1].Position, Vector3(50, 60, 0));  // no longer touched: kept
}

TEST_F(InputsTest, MoreTouchesThanSlotsFillTheSlotsOnly) {
    std::vector<::morvane::Touch> many;
    // Each touch has its index as x, so slot 19 must read 19: the surplus touches neither shift
    // the slots nor overwrite this one.
    for (int i = 0; i < 25; ++i) many.push_back(touchAt(TouchPhase::Began, {float(i), 0}, i));
    frame(many);
    EXPECT_EQ(Inputs::Touches[19].Position, Vector3(19, 0, 0));
}

// One row of the pressure table. The three settings are strings, as the component takes them, so
// text that does not parse can be tried as well.
struct PressureCase {
    const char* name;
    TouchType platformType;
    int pluginType;  // -1: no plug-in
    float raw;
    const char* minimum;
    const char* maximum;
    const char* smoothing;
    float expected;
};

// Finger pressure passes through unchanged. For a stylus the goal is minimum + raw / maximum, held
// between 0 and 1, with 1 standing in when it cannot be worked out. The press then starts at the
// minimum and moves toward the goal by the smoothing share. With minimum 0.2, raw 0.4 and maximum
// 2 the goal is 0.2 + 0.2 = 0.4; with goal 0.8 and smoothing 0.5 the first frame gives 0.4.
TEST_F(InputsTest, PressureRule) {
    const float nan = std::nanf("");
    const PressureCase cases[] = {
        {"finger keeps the raw value", TouchType::Finger, 0, 0.3f, "0", "1", "1", 0.3f},
        {"finger is never capped", TouchType::Finger, 0, 1.7f, "0.5", "1", "0", 1.7f},
        {"stylus", TouchType::Finger, 1, 0.5f, "0", "1", "1", 0.5f},
        {"stylus is capped at 1", TouchType::Finger, 1, 2.0f, "0", "1", "1", 1.0f},
        {"minimum plus raw over maximum", TouchType::Finger, 1, 0.4f, "0.2", "2", "1", 0.4f},
        {"maximum 0 with raw 0 gives 1", TouchType::Finger, 1, 0.0f, "0", "0", "1", 1.0f},
        {"maximum that does not parse gives 1", TouchType::Finger, 1, 0.5f, "0", "abc", "1", 1.0f},
        {"comma decimal does not parse", TouchType::Finger, 1, 0.5f, "0", "0,5", "1", 1.0f},
        {"raw NaN gives 1", TouchType::Finger, 1, nan, "0", "1", "1", 1.0f},
        {"negative result is 0", TouchType::Finger, 1, 0.5f, "-3", "1", "1", 0.0f},
        {"smoothing halves the step", TouchType::Finger, 1, 0.8f, "0", "1", "0.5", 0.4f},
        {"smoothing 0 stays at the minimum", TouchType::Finger, 1, 0.8f, "0.1", "1", "0", 0.1f},
        {"smoothing above 1 is 1", TouchType::Finger, 1, 0.6f, "0", "1", "7", 0.6f},
        {"platform stylus without plug-in", TouchType::Stylus, -1, 0.5f, "0.25", "2", "1", 0.5f},
        {"platform finger without plug-in", TouchType::Finger, -1, 0.7f, "0.25", "2", "1", 0.7f},
    };
    for (const PressureCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto stylus = std::make_shared<FakeStylus>();
        stylus->pressure = {c.raw};
        stylus->type = {c.pluginType};
        Inputs::MainActivity = c.pluginType < 0 ? nullptr : stylus;
        inputs->edittext_min_pressure = c.minimum;
        inputs->edittext_max_pressure = c.maximum;
        inputs->edittext_smooth_pressure = c.smoothing;
        // With a plug-in the platform touch carries 0.9, which no row expects, so taking the
        // pressure from the wrong source fails the check.
        frame({touchAt(TouchPhase::Began, {0, 0}, 0, c.pluginType < 0 ? c.raw : 0.9f, c.platformType)});
        EXPECT_FLOAT_EQ(Inputs::pressure, c.expected);
        // Checked in every row, since a NaN in a slot would spread through later smoothing.
        EXPECT_FALSE(std::isnan(Inputs::Touches[0].Pressure));
        // Either source is enough to make it a stylus: a plug-in type above 0 or the platform's
        // own stylus type.
        EXPECT_EQ(Inputs::Touches[0].type,
                  c.pluginType > 0 || c.platformType == TouchType::Stylus ? Inputs::Touch::Type::stylus
                                                                          : Inputs::Touch::Type::finger);
        // Lifts the finger and runs an empty frame, so the next row starts with a new press and
        // not with this row's pressure.
        frame({touchAt(TouchPhase::Ended, {0, 0})});
        frame({});
    }
}

// With smoothing 0.5 every frame goes half of the way to the raw value: 0.5, 0.75, 0.875, then
// down to 0.4375 and 0.21875. The last press restarts from the minimum and gives 0.5; carrying on
// from 0.21875 would give 0.609375.
TEST_F(InputsTest, PressureSmoothingFrameByFrame) {
    auto stylus = std::make_shared<FakeStylus>();
    stylus->pressure = {1.0f};
    stylus->type = {1};
    Inputs::MainActivity = stylus;
    inputs->edittext_min_pressure = "0";
    inputs->edittext_max_pressure = "1";
    inputs->edittext_smooth_pressure = "0.5";
    const struct {
        TouchPhase phase;
        float raw;
        float expected;
    } frames[] = {
        {TouchPhase::Began, 1.0f, 0.5f},  // the press restarts from the minimum
        {TouchPhase::Moved, 1.0f, 0.75f},
        {TouchPhase::Moved, 1.0f, 0.875f},
        {TouchPhase::Moved, 0.0f, 0.4375f},
        {TouchPhase::Ended, 0.0f, 0.21875f},
        {TouchPhase::Began, 1.0f, 0.5f},
    };
    for (const auto& f : frames) {
        // Replaced before the frame runs; the touch itself keeps its default pressure of 1, which
        // must not show in the results.
        stylus->pressure = {f.raw};
        frame({touchAt(f.phase, {0, 0})});
        EXPECT_FLOAT_EQ(Inputs::pressure, f.expected);
    }
    EXPECT_TRUE(Inputs::penSupported);
}

// The plug-in arrays have one entry for two touches. The second touch must not read past their end
// and takes its type and pressure from the platform.
TEST_F(InputsTest, ShortPluginArraysFallBackToThePlatform) {
    auto stylus = std::make_shared<FakeStylus>();
    stylus->pressure = {0.5f};
    stylus->type = {1};
    Inputs::MainActivity = stylus;
    frame({touchAt(TouchPhase::Began, {0, 0}, 0), touchAt(TouchPhase::Began, {5, 5}, 1, 0.3f)});
    EXPECT_EQ(Inputs::Touches[0].type, Inputs::Touch::Type::stylus);
    EXPECT_EQ(Inputs::Touches[1].type, Inputs::Touch::Type::finger);
    EXPECT_FLOAT_EQ(Inputs::Touches[1].Pressure, 0.3f);
}

/// The input state as the app wires it: no stand-in for the UI query, a real event system fed
/// the same touches (it runs after the input state in the frame), and a panel on the left half
/// of a 1280 x 800 screen.
class InputsOverPanelTest : public testing::Test {
protected:
    void SetUp() override {
        Log::setEchoLevel(LogLevel::Exception);
        FrameLoop::reset(clock_);
        Inputs::MainActivity = nullptr;
        UiScreen::setSize(1280.0f, 800.0f);
        Node& root = Node::create("Canvas");
        root.addComponent<RectTransform>();
        root.addComponent<Canvas>().fitToScreen();
        Node& panel = Node::create("Panel", &root);
        auto& rect = panel.addComponent<RectTransform>();
        // Anchored from 0 to half the width with no extra size, the panel covers x from 0 to 640
        // over the full height.
        rect.setAnchors({0, 0}, {0.5f, 1});
        rect.setSizeDelta({0, 0});
        // The image gives the panel something for a pointer to hit; a bare rectangle has no
        // graphic.
        panel.addComponent<UiImage>();
        auto& events = Node::create("EventSystem").addComponent<EventSystem>();
        events.setInputSource([this] {
            UiInputFrame frame;
            // Anything other than Began or Ended is passed on as Moved, stationary touches
            // included.
            for (const ::morvane::Touch& t : touches)
                frame.pointers.push_back({t.fingerId, t.position, t.phase == TouchPhase::Began ? PointerPhase::Began
                                                                  : t.phase == TouchPhase::Ended ? PointerPhase::Ended
                                                                                                 : PointerPhase::Moved});
            return frame;
        });
        // The UI query is left as the component sets it up, which is the point of this fixture.
        Node::create("Inputs").addComponent<Inputs>().touchSource = [this] {
            return std::span<const ::morvane::Touch>(touches);
        };
    }
    void TearDown() override { FrameLoop::reset(); }

    void frame(std::vector<::morvane::Touch> list) {
        touches = std::move(list);
        clock_->advance(0.1);
        FrameLoop::runFrame();
    }
    /// A press at `at`, dragged by (300, 0) and lifted; the latch as it stood in each held frame.
    std::vector<bool> latchDuringDrag(Vector2 at) {
        std::vector<bool> latched;
        // The position is held for the press frame and shifted by 300 from the next: a press at
        // 200 goes to 500, still on the panel, and one at 900 goes to 1200, still beside it.
        frame({touchAt(TouchPhase::Began, at)});
        latched.push_back(Inputs::wasOverUi);
        frame({touchAt(TouchPhase::Moved, at + Vector2(300, 0))});
        latched.push_back(Inputs::wasOverUi);
        frame({touchAt(TouchPhase::Ended, at + Vector2(300, 0))});
        // The latch outlasts the lifting frame, so an empty frame is needed before the caller may
        // expect it cleared.
        frame({});
        return latched;
    }

    std::shared_ptr<FakeTimeSource> clock_ = std::make_shared<FakeTimeSource>();
    std::vector<::morvane::Touch> touches;
};

// The event system runs later in the frame than the input state, so a latch that is right on the
// first frame cannot rest on what the event system found in that same frame.
TEST_F(InputsOverPanelTest, APressOnAPanelIsLatchedOverTheUiFromItsFirstFrame) {
    EXPECT_EQ(latchDuringDrag({200, 400}), (std::vector<bool>{true, true})) << "a drag that starts on the panel";
    EXPECT_FALSE(Inputs::wasOverUi) << "released";
    EXPECT_EQ(latchDuringDrag({900, 400}), (std::vector<bool>{false, false}))
        << "a drag that starts beside it stays off the UI, also once it is over the panel";
    // Starts 60 units right of the panel's edge at 640 and then moves onto it, so the two flags
    // must differ.
    frame({touchAt(TouchPhase::Began, {700, 400})});
    frame({touchAt(TouchPhase::Moved, {200, 400})});
    EXPECT_TRUE(Inputs::isOverUI) << "over the panel now";
    EXPECT_FALSE(Inputs::wasOverUi) << "but it began beside it";
}

TEST_F(InputsOverPanelTest, WhileTheWaitingScreenIsUpEveryTouchIsOverTheUi) {
    frame({touchAt(TouchPhase::Began, {900, 400})});
    EXPECT_FALSE(Inputs::wasOverUi);
    {
        // The screen stays up as long as this object lives, so it needs a name; a temporary would
        // take the screen down at the end of the statement.
        const WaitingScreen::Hold busy = WaitingScreen::hold("@remesh");
        frame({touchAt(TouchPhase::Moved, {950, 400})});
        EXPECT_TRUE(Inputs::isOverUI);
        // This is the exception to the latch rule: here it changes in the middle of a press that
        // began off the UI.
        EXPECT_TRUE(Inputs::wasOverUi) << "a touch held when the screen came up stops reaching the view";
        // The held touch is lifted and cleared first, so the next line tests a press that begins
        // under the screen. No panel lies at x = 900, so the answer can come from the screen
        // alone.
        frame({touchAt(TouchPhase::Ended, {950, 400})});
        frame({});
        EXPECT_EQ(latchDuringDrag({900, 400}), (std::vector<bool>{true, true})) << "a touch that begins while it is up";
    }
    // The hold ended with the block above, and the last drag shows that the forced answer does not
    // linger.
    EXPECT_FALSE(WaitingScreen::isOn());
    EXPECT_EQ(latchDuringDrag({900, 400}), (std::vector<bool>{false, false})) << "and once it is down again";
}

}  // namespace
}  // namespace morvane
