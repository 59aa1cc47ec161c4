/*
 * Feeds hand-made SDL events to an InputSystem and checks the touches, buttons, keys, wheel and
 * text it reports for the frame. Small builders fill in the events, and the fixture passes them to
 * handleEvent() after setting a surface with two pixels per window unit. A call to endFrame()
 * closes a frame: edges, deltas and collected text are dropped, while held state stays. Tests
 * therefore read their results between the last event of a frame and endFrame(). Events measure y
 * from the top and the reported positions from the bottom, so most expected heights are a
 * difference from the pixel height.
 */
#include "platform/input/InputSystem.h"

#include <SDL2/SDL_touch.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string_view>

namespace morvane {
namespace {

// A 400 x 300 window drawn at twice its size, as on a high-dpi screen.
constexpr int kWindowW = 400, kWindowH = 300, kPixelW = 800, kPixelH = 600;

// x and y are window units from the top left, as SDL sends them. The value-initialised union
// leaves fields not set here at zero. The which argument tells a real mouse, 0 here, from
// SDL_TOUCH_MOUSEID, which marks a mouse event made from a finger.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x and y are fractions of the window, 0 to 1, with y from the top. The default device only has to
// differ from SDL_MOUSE_TOUCHID, which marks finger events made from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, float pressure = 1, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = pressure;
    return e;
}

// The modifier state travels in the event itself, so a test must pass the state that holds after
// the key change: a Ctrl release carries KMOD_NONE.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// For a size change data1 and data2 are the new width and height in window units; the focus event
// leaves them at 0.
SDL_Event windowEvent(Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

class InputSystemTest : public ::testing::Test {
protected:
    // Sets the scale that the expected values rest on: 800 / 400 = 2 pixels per window unit on
    // both axes.
    void SetUp() override { input.setSurfaceSize(kWindowW, kWindowH, kPixelW, kPixelH); }
    void feed(const SDL_Event& e) { input.handleEvent(e); }
    // Checks that there is exactly one touch and hands it out. The tests call it anew after each
    // event or endFrame() instead of keeping the reference, since the list changes under it.
    const Touch& only() {
        EXPECT_EQ(input.touches().size(), 1u);
        return input.touches().front();
    }
    InputSystem input;
};

// Follows one press through four frames: Began, Stationary, Moved, Ended, then gone. Window y 20
// is 40 pixels from the top, so the position is 600 - 40 = 560 from the bottom.
TEST_F(InputSystemTest, MousePressMoveReleaseIsTouchZeroFromBottomLeft) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    EXPECT_EQ(only().phase, TouchPhase::Began);
    EXPECT_EQ(only().fingerId, 0);
    EXPECT_FLOAT_EQ(only().position.x, 20);
    EXPECT_FLOAT_EQ(only().position.y, kPixelH - 40);
    EXPECT_FLOAT_EQ(only().pressure, 1);
    EXPECT_EQ(only().type, TouchType::Finger);
    EXPECT_TRUE(input.mouseButtonDown(MouseButton::Left));
    input.endFrame();

    EXPECT_EQ(only().phase, TouchPhase::Stationary);
    EXPECT_FALSE(input.mouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(input.mouseButtonHeld(MouseButton::Left));
    input.endFrame();

    // Two motions in one frame add up to a single delta. From the press at (10, 20) to (30, 10) is
    // 20 units right and 10 up, so (40, 20) in pixels; the last event alone would give only 30 and
    // 0.
    feed(mouseMotion(15, 10));
    feed(mouseMotion(30, 10));
    EXPECT_EQ(only().phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(only().deltaPosition.x, 40);  // whole frame's movement, in pixels
    EXPECT_FLOAT_EQ(only().deltaPosition.y, 20);
    EXPECT_FLOAT_EQ(input.mousePosition().x, 60);
    EXPECT_FLOAT_EQ(input.mousePosition().y, kPixelH - 20);
    input.endFrame();

    feed(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 10));
    // The ended touch stays in the list until endFrame(), so a reader polling once per frame can
    // see the release.
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    EXPECT_TRUE(input.mouseButtonUp(MouseButton::Left));
    EXPECT_FALSE(input.mouseButtonHeld(MouseButton::Left));
    input.endFrame();
    EXPECT_TRUE(input.touches().empty());
}

// A touch has one phase per frame, so a release in the frame of its press is held back: Began
// shows first and Ended only after endFrame(). The button has separate down and up flags and shows
// both edges at once.
TEST_F(InputSystemTest, ClickWithinOneFrameShowsBeganThenEnded) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5));
    feed(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5));
    EXPECT_EQ(only().phase, TouchPhase::Began);
    EXPECT_TRUE(input.mouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(input.mouseButtonUp(MouseButton::Left));
    input.endFrame();
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    input.endFrame();
    EXPECT_TRUE(input.touches().empty());
}

// SDL finger ids can be any number; the reported ids are small ones handed out from 0, lowest free
// first. The list keeps the order of arrival, so index and id can differ once a finger has lifted.
TEST_F(InputSystemTest, TwoFingersKeepIdsOrderAndPressure) {
    feed(finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f, 0.3f));
    feed(finger(SDL_FINGERDOWN, 1002, 0.75f, 0.0f, 0.8f));
    ASSERT_EQ(input.touches().size(), 2u);
    const Touch& a = input.touches()[0];
    const Touch& b = input.touches()[1];
    EXPECT_EQ(a.fingerId, 0);
    EXPECT_EQ(b.fingerId, 1);
    // 0.25 of 800 is 200 and 0.5 of 600 is 300. The second finger has y 0, the top edge, which is
    // the full 600 when measured from the bottom.
    EXPECT_FLOAT_EQ(a.position.x, 200);
    EXPECT_FLOAT_EQ(a.position.y, 300);
    EXPECT_FLOAT_EQ(b.position.x, 600);
    EXPECT_FLOAT_EQ(b.position.y, kPixelH);
    EXPECT_FLOAT_EQ(a.pressure, 0.3f);
    EXPECT_FLOAT_EQ(b.pressure, 0.8f);
    input.endFrame();

    // Only the second finger moves: the first stays Stationary with no delta.
    feed(finger(SDL_FINGERMOTION, 1002, 0.75f, 0.25f, 0.9f));
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(input.touches()[0].deltaPosition.y, 0);
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Moved);
    // The finger went from the top edge down to a quarter of the height, 0.25 * 600 = 150 pixels,
    // and down is negative here.
    EXPECT_FLOAT_EQ(input.touches()[1].deltaPosition.y, -150);
    EXPECT_FLOAT_EQ(input.touches()[1].pressure, 0.9f);
    input.endFrame();

    // The first finger lifts; the second moves up to index 0 and keeps its id; a new finger takes the freed id.
    feed(finger(SDL_FINGERUP, 1001, 0.25f, 0.5f));
    input.endFrame();
    feed(finger(SDL_FINGERDOWN, 1003, 0.1f, 0.1f));
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_EQ(input.touches()[0].fingerId, 1);
    EXPECT_EQ(input.touches()[1].fingerId, 0);
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Began);
}

// A motion event alone does not make a touch Moved, the position has to change. The pressure is
// taken over all the same.
TEST_F(InputSystemTest, MotionToTheSamePlaceStaysStationary) {
    feed(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    input.endFrame();
    feed(finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f, 0.4f));
    EXPECT_EQ(only().phase, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(only().pressure, 0.4f);
}

// The one touch sits at 0.5 * 800 = 400, the finger's place; the mouse press would have been at
// 20. The button state is kept apart from touches and still reads as held.
TEST_F(InputSystemTest, MouseIsNoTouchWhileAFingerIsDown) {
    feed(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
    EXPECT_EQ(only().fingerId, 0);
    EXPECT_FLOAT_EQ(only().position.x, 400);
    EXPECT_TRUE(input.mouseButtonHeld(MouseButton::Left));
}

TEST_F(InputSystemTest, SyntheticEchoesAreIgnored) {
    // SDL repeats a finger as mouse events and, when asked, the mouse as finger events.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID));
    // Were this echo taken, the mouse would stand at x = 100 in pixels; the position must stay at
    // its starting 0.
    feed(mouseMotion(50, 50, SDL_TOUCH_MOUSEID));
    feed(finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, 1, SDL_MOUSE_TOUCHID));
    EXPECT_TRUE(input.touches().empty());
    EXPECT_FALSE(input.mouseButtonDown(MouseButton::Left));
    EXPECT_FLOAT_EQ(input.mousePosition().x, 0);
}

TEST_F(InputSystemTest, MouseTouchTypeCanBeStylus) {
    input.setMouseTouchType(TouchType::Stylus);
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1));
    EXPECT_EQ(only().type, TouchType::Stylus);
}

// Only the left button stands in for a finger. The others are tracked one by one: releasing the
// right one leaves the middle one held.
TEST_F(InputSystemTest, OtherButtonsAreNoTouch) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1));
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1));
    EXPECT_TRUE(input.touches().empty());
    EXPECT_TRUE(input.mouseButtonDown(MouseButton::Right));
    EXPECT_TRUE(input.mouseButtonDown(MouseButton::Middle));
    EXPECT_FALSE(input.mouseButtonHeld(MouseButton::Left));
    input.endFrame();
    feed(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 1));
    EXPECT_TRUE(input.mouseButtonUp(MouseButton::Right));
    EXPECT_FALSE(input.mouseButtonUp(MouseButton::Middle));
    EXPECT_TRUE(input.mouseButtonHeld(MouseButton::Middle));
}

// Motion and release for an id that never went down start no touch. A pressure that is not a
// number becomes 1, and one above the range, here 7, is cut to 1.
TEST_F(InputSystemTest, BadPressureAndUnknownFingersAreHarmless) {
    feed(finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f));  // never began
    feed(finger(SDL_FINGERUP, 9, 0.5f, 0.5f));
    EXPECT_TRUE(input.touches().empty());
    feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, std::numeric_limits<float>::quiet_NaN()));
    feed(finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f, 7));
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_FLOAT_EQ(input.touches()[0].pressure, 1);
    EXPECT_FLOAT_EQ(input.touches()[1].pressure, 1);
}

// Once focus is gone the real releases may never arrive, so losing it must release all that is
// held. The touch ends as Canceled instead of Ended, which lets a reader drop a gesture rather
// than finish it, while buttons and keys show an ordinary up edge.
TEST_F(InputSystemTest, FocusLossCancelsTouchesAndReleasesEverything) {
    feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1));
    feed(key(SDL_KEYDOWN, SDLK_LSHIFT, KMOD_LSHIFT));
    input.endFrame();
    feed(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(only().phase, TouchPhase::Canceled);
    EXPECT_TRUE(input.mouseButtonUp(MouseButton::Right));
    EXPECT_TRUE(input.keyUp(SDLK_LSHIFT));
    EXPECT_FALSE(input.keyHeld(SDLK_LSHIFT));
    // The late releases change nothing.
    feed(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    feed(key(SDL_KEYUP, SDLK_LSHIFT));
    input.endFrame();
    EXPECT_TRUE(input.touches().empty());
    EXPECT_FALSE(input.keyUp(SDLK_LSHIFT));
    EXPECT_EQ(input.modifiers(), KMOD_NONE);
}

// The mouse does not move, yet its y changes with the height. It stays 200 pixels from the top, so
// y goes from 600 - 200 = 400 to 800 - 200 = 600, and x stays 200.
TEST_F(InputSystemTest, ResizeKeepsPositionsFromTheBottomLeft) {
    feed(mouseMotion(100, 100));
    EXPECT_FLOAT_EQ(input.mousePosition().y, kPixelH - 200);
    feed(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 500, 400));  // drawable follows at twice the size
    EXPECT_FLOAT_EQ(input.mousePosition().x, 200);
    EXPECT_FLOAT_EQ(input.mousePosition().y, 800 - 200);
    // A minimised window reports nothing usable: the last size stays.
    feed(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0));
    // Both ways of setting the size must ignore zeros, as the scale comes from dividing pixels by
    // window units.
    input.setSurfaceSize(0, 0, 0, 0);
    EXPECT_FLOAT_EQ(input.mousePosition().y, 800 - 200);
}

TEST_F(InputSystemTest, WheelAddsUpPerFrame) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1.5f;
    e.wheel.preciseX = -1;
    feed(e);
    feed(e);
    // A flipped event counts with its sign reversed on both axes. So y is 1.5 + 1.5 - 1 = 2, and
    // x, still -1 in the reused event, is -1 - 1 + 1 = -1.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    e.wheel.preciseY = 1;
    feed(e);
    EXPECT_FLOAT_EQ(input.wheelDelta().y, 2);
    EXPECT_FLOAT_EQ(input.wheelDelta().x, -1);
    input.endFrame();
    EXPECT_FLOAT_EQ(input.wheelDelta().y, 0);
    EXPECT_FLOAT_EQ(input.wheelDelta().x, 0);
}

// keyDown() is true only for the first press, keyPressed() also for auto-repeats, and keyHeld()
// from press to release. Shortcuts that should fire once need the first, text editing keys the
// second.
TEST_F(InputSystemTest, KeysHaveFrameEdgesAndRepeats) {
    feed(key(SDL_KEYDOWN, SDLK_a, KMOD_LCTRL));
    EXPECT_TRUE(input.keyDown(SDLK_a));
    EXPECT_TRUE(input.keyHeld(SDLK_a));
    EXPECT_TRUE(input.keyPressed(SDLK_a));
    EXPECT_FALSE(input.keyDown(SDLK_b));
    EXPECT_EQ(input.modifiers(), KMOD_LCTRL);
    input.endFrame();

    EXPECT_FALSE(input.keyDown(SDLK_a));
    EXPECT_FALSE(input.keyPressed(SDLK_a));
    EXPECT_TRUE(input.keyHeld(SDLK_a));
    feed(key(SDL_KEYDOWN, SDLK_a, KMOD_LCTRL, 1));  // auto-repeat
    EXPECT_FALSE(input.keyDown(SDLK_a));
    EXPECT_TRUE(input.keyPressed(SDLK_a));
    input.endFrame();

    feed(key(SDL_KEYUP, SDLK_a));
    EXPECT_TRUE(input.keyUp(SDLK_a));
    EXPECT_FALSE(input.keyHeld(SDLK_a));
    input.endFrame();
    EXPECT_FALSE(input.keyUp(SDLK_a));

    // Ctrl, Z and Ctrl's release within one frame still read as Ctrl+Z; the next frame has no Ctrl.
    feed(key(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL));
    feed(key(SDL_KEYDOWN, SDLK_z, KMOD_LCTRL));
    feed(key(SDL_KEYUP, SDLK_LCTRL, KMOD_NONE));
    EXPECT_TRUE(input.keyDown(SDLK_z));
    // The modifiers seen during the frame outlast the release of Ctrl until endFrame(), because
    // the reader looks only after all three events are in.
    EXPECT_EQ(input.modifiers(), KMOD_LCTRL);
    input.endFrame();
    EXPECT_EQ(input.modifiers(), KMOD_NONE);

    // Tapped within one frame: both edges show, nothing stays held.
    feed(key(SDL_KEYDOWN, SDLK_RETURN));
    feed(key(SDL_KEYUP, SDLK_RETURN));
    EXPECT_TRUE(input.keyDown(SDLK_RETURN));
    EXPECT_TRUE(input.keyUp(SDLK_RETURN));
    EXPECT_FALSE(input.keyHeld(SDLK_RETURN));
}

// Text events of one frame are joined in order. The first holds 3 bytes, an h and one character of
// two bytes, so sizes count bytes and not characters.
TEST_F(InputSystemTest, TextCollectsUtf8ForOneFrame) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "h\xC3\xA9");
    feed(e);
    std::memset(e.text.text, 'x', sizeof e.text.text);  // not terminated: read no further than the buffer
    feed(e);
    EXPECT_EQ(input.text().substr(0, 3), "h\xC3\xA9");
    // The second event adds the whole buffer and nothing past it; a read up to a terminator would
    // run on into other memory.
    EXPECT_EQ(input.text().size(), 3 + sizeof e.text.text);
    input.endFrame();
    EXPECT_TRUE(input.text().empty());
}

// These calls are static and need no InputSystem object. The test ends with text input stopped.
TEST(InputSystemTextInput, StartAndStop) {
    InputSystem::startTextInput();
    EXPECT_TRUE(InputSystem::textInputActive());
    InputSystem::stopTextInput();
    EXPECT_FALSE(InputSystem::textInputActive());
}

}  // namespace
}  // namespace morvane
